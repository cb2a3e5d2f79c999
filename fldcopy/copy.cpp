#include "fldcopy/copy.h"

#include <vector>

#include "fldcopy/fields.h"
#include "fldcopy/record_count.h"
#include "fldcopy/record_reader.h"
#include "platform/console/throttle.h"

namespace fldcopy {
namespace {

constexpr std::size_t kOutputBuffer = 1 << 20;
constexpr std::size_t kPendingCounts = 1 << 16;

std::size_t Size(const std::vector<char>& buffer, const char* end) {
    return static_cast<std::size_t>(end - buffer.data());
}

// The progress line. Where the console is a terminal, the count in between is shown at a pace;
// elsewhere every count goes out, gathered and written with the output lines.
class ProgressLine {
  public:
    ProgressLine(console::Console& console, const console::Clock& clock)
        : console_(console),
          terminal_(console.IsTerminal()),
          throttle_(clock, console::kProgressInterval) {}

    void Start(const RecordCount& count) {
        console_.Write(count.Text());
        console_.Write(" records processed.\r");
        console_.Flush();
    }
    void Show(RecordCount& count) {
        if (!terminal_) {
            if (pendingEnd_ + RecordCount::kRoom > pending_.data() + pending_.size()) {
                Send();
            }
            pendingEnd_ = count.PutThen(pendingEnd_, '\r');
        } else if (throttle_.Due()) {
            console_.Write(count.TextThen('\r'));
            console_.Flush();
        }
    }
    // Sends the counts gathered so far.
    void Send() {
        console_.Write({pending_.data(), Size(pending_, pendingEnd_)});
        pendingEnd_ = pending_.data();
    }
    void Finish(RecordCount& count) {
        Send();
        console_.Write(count.TextThen('\n'));
        console_.Flush();
    }

  private:
    console::Console& console_;
    bool terminal_;
    console::Throttle throttle_;
    std::vector<char> pending_ = std::vector<char>(kPendingCounts);
    char* pendingEnd_ = pending_.data();
};

}  // namespace

CopyResult CopyRecords(dos::File& input, dos::OutputFile& output, console::Console& console,
                       const console::Clock& clock) {
    CopyResult result;
    RecordReader reader(input);
    RecordCount count;
    ProgressLine progress(console, clock);
    std::vector<char> lines(kOutputBuffer + kLongestLine);
    char* end = lines.data();
    progress.Start(count);
    std::string_view record;
    while (result.writeError == 0 && reader.Next(record)) {
        end = PutRecordLine(record, end);
        if (end >= lines.data() + kOutputBuffer) {
            result.writeError = output.file().Write(lines.data(), Size(lines, end));
            end = lines.data();
            progress.Send();
        }
        count.Increment();
        progress.Show(count);
    }
    if (result.writeError == 0 && end != lines.data()) {
        result.writeError = output.file().Write(lines.data(), Size(lines, end));
    }
    result.readError = reader.error();
    input.Close();
    if (result.readError != 0 || result.writeError != 0) {
        output.Abandon();
    } else {
        result.writeError = output.Commit();
    }
    if (result.readError == 0 && result.writeError == 0) {
        progress.Finish(count);
    }
    return result;
}

}  // namespace fldcopy
