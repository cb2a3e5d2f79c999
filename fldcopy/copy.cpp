#include "fldcopy/copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fldcopy/fields.h"
#include "fldcopy/record_count.h"
#include "fldcopy/record_reader.h"
#include "platform/console/throttle.h"

namespace fldcopy {
namespace {

constexpr std::size_t kOutputBuffer = 1 << 20;
constexpr std::uint64_t kPendingCounts = 1 << 13;  // counts put together in one write

std::size_t Size(const std::vector<char>& buffer, const char* end) {
    return static_cast<std::size_t>(end - buffer.data());
}

// The progress line. Where the console is a terminal, the count in between is shown at a pace;
// elsewhere every count goes out, gathered and written after each piece of output lines.
class ProgressLine {
  public:
    ProgressLine(console::Console& console, const console::Clock& clock)
        : console_(console),
          terminal_(console.IsTerminal()),
          throttle_(clock, console::kProgressInterval) {}

    void Start() {
        console_.Write(count_.Text());
        console_.Write(" records processed.\r");
        console_.Flush();
    }
    // One more record written.
    void Count() {
        ++unsent_;
        if (terminal_ && throttle_.Due()) {
            count_.Add(unsent_);
            unsent_ = 0;
            console_.Write(count_.TextThen('\r'));
            console_.Flush();
        }
    }
    // Sends the counts of the records written so far.
    void Send() {
        while (!terminal_ && unsent_ > 0) {
            const auto counts = static_cast<std::size_t>(std::min(unsent_, kPendingCounts));
            const char* end = count_.PutNext(pending_.data(), counts, '\r');
            console_.Write({pending_.data(), Size(pending_, end)});
            unsent_ -= counts;
        }
    }
    void Finish() {
        Send();
        count_.Add(unsent_);
        console_.Write(count_.TextThen('\n'));
        console_.Flush();
    }

  private:
    console::Console& console_;
    bool terminal_;
    console::Throttle throttle_;
    RecordCount count_;
    std::uint64_t unsent_ = 0;  // records written whose counts have not gone out
    std::vector<char> pending_ = std::vector<char>(kPendingCounts * RecordCount::kRoom);
};

}  // namespace

CopyResult CopyRecords(dos::File& input, dos::OutputFile& output, console::Console& console,
                       const console::Clock& clock) {
    CopyResult result;
    RecordReader reader(input);
    ProgressLine progress(console, clock);
    std::vector<char> lines(kOutputBuffer + kLongestLine);
    char* end = lines.data();
    progress.Start();
    std::string_view record;
    while (result.writeError == 0 && reader.Next(record)) {
        end = PutRecordLine(record, end);
        if (end >= lines.data() + kOutputBuffer) {
            // Whole pieces of the buffer's size, so that the file grows in aligned steps, which
            // the page cache takes in large blocks; the rest of the line goes to the front.
            result.writeError = output.file().Write(lines.data(), kOutputBuffer);
            const std::size_t rest = Size(lines, end) - kOutputBuffer;
            std::memcpy(lines.data(), lines.data() + kOutputBuffer, rest);
            end = lines.data() + rest;
            progress.Send();
        }
        progress.Count();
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
        progress.Finish();
    }
    return result;
}

}  // namespace fldcopy
