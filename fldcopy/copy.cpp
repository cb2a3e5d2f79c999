#include "fldcopy/copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fldcopy/fields.h"
#include "fldcopy/full_lines.h"
#include "fldcopy/record_count.h"
#include "fldcopy/record_reader.h"
#include "platform/console/throttle.h"
#include "platform/cpu/page_buffer.h"
#include "platform/dos/error.h"
#include "platform/dos/write_out_pace.h"

namespace fldcopy {
namespace {

constexpr std::size_t kBlock = 1 << 20;
constexpr std::uint64_t kPendingCounts = 1 << 14;  // counts put together in one write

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
    // More records written.
    void Count(std::uint64_t records) {
        unsent_ += records;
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

// The output lines, gathered and written in whole blocks, so that the file grows in aligned
// steps, which the page cache takes in large pieces, and handed to the disk as they are written.
class OutputBlocks {
  public:
    explicit OutputBlocks(dos::File& file) : file_(file), pace_(file) {}

    // Where the next line goes; room for kLineRoom bytes.
    char* end() { return end_; }
    // Where the lines fill the block.
    const char* limit() const { return buffer_.get() + kBlock; }
    // The lines now end at `end`. True when a block is full.
    bool Extend(char* end) {
        end_ = end;
        return end_ >= limit();
    }
    // Writes the full block and moves what is past it to the front.
    int WriteBlock() {
        const int error = file_.Write(buffer_.get(), kBlock);
        const std::size_t rest = Used() - kBlock;
        std::memcpy(buffer_.get(), buffer_.get() + kBlock, rest);
        end_ = buffer_.get() + rest;
        pace_.Wrote(kBlock);
        return error;
    }
    int WriteRest() { return Used() == 0 ? dos::kOk : file_.Write(buffer_.get(), Used()); }

  private:
    std::size_t Used() const { return static_cast<std::size_t>(end_ - buffer_.get()); }

    dos::File& file_;
    cpu::PageBuffer<char> buffer_ = cpu::MakePageBuffer<char>(kBlock + kLineRoom);
    char* end_ = buffer_.get();
    dos::WriteOutPace pace_;
};

}  // namespace

CopyResult CopyRecords(dos::File& input, dos::OutputFile& output, console::Console& console,
                       const console::Clock& clock) {
    CopyResult result;
    RecordReader reader(input);
    ProgressLine progress(console, clock);
    OutputBlocks lines(output.file());
    progress.Start();
    std::string_view record;
    while (result.writeError == 0) {
        bool blockFull = false;
        if (MayTakeFullLine(reader.Ahead())) {
            const FullLines put = PutFullLines(reader.Ahead(), lines.end(), lines.limit());
            reader.Skip(put.taken);
            progress.Count(put.lines);
            blockFull = lines.Extend(put.end);
        }
        if (!blockFull) {
            if (!reader.Next(record)) {
                break;
            }
            progress.Count(1);
            if (!lines.Extend(PutRecordLine(record, lines.end()))) {
                continue;
            }
        }
        result.writeError = lines.WriteBlock();
        progress.Send();
    }
    if (result.writeError == 0) {
        result.writeError = lines.WriteRest();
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
