#pragma once
// Reads the input the way a C program reads text lines into a 512-byte buffer in DOS text mode.
//
// CR LF is one line end (so is a lone LF); a CR elsewhere is a character. A record is a line's
// characters and its line end, but at most 511 characters: the rest of a longer line comes as
// the following records. The last line needs no line end. A Ctrl-Z (1A hex) ends the text:
// nothing from it on is read.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/cpu/page_buffer.h"
#include "platform/dos/file.h"

namespace fldcopy {

// The most characters one record holds, its line end counted.
constexpr std::size_t kRecordLimit = 511;
constexpr char kEndOfText = '\x1a';

class RecordReader {
  public:
    // The file is read `readSize` bytes at a time, but never less than a whole record; tests and
    // fuzzing use small reads to reach the edges of the buffer.
    explicit RecordReader(dos::File& file, std::size_t readSize = 1 << 20);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The next record's characters, without the line end, in `record` (valid until the next
    // call). False at the end of the input or on a read fault (see error()).
    bool Next(std::string_view& record) {
        // A line end within the next record's reach: a whole line, unless it is too long.
        const std::size_t reach = std::min(Available(), kRecordLimit + 1);
        const auto* lineFeed = static_cast<const char*>(std::memchr(next_, '\n', reach));
        if (lineFeed != nullptr) {
            const char* end = lineFeed - (lineFeed != next_ && lineFeed[-1] == '\r' ? 1 : 0);
            if (static_cast<std::size_t>(end - next_) < kRecordLimit) {
                record = {next_, static_cast<std::size_t>(end - next_)};
                next_ = lineFeed + 1;
                return true;
            }
        }
        return NextPiece(record);
    }
    // The bytes read and not yet taken, for a caller that takes whole lines itself; Skip(n)
    // takes n of them, which must end with a line end.
    std::string_view Ahead() const { return {next_, Available()}; }
    void Skip(std::size_t bytes) { next_ += bytes; }
    // 0, or the DOS error code of the read that failed.
    int error() const { return error_; }

  private:
    std::size_t Available() const { return static_cast<std::size_t>(end_ - next_); }
    bool NextPiece(std::string_view& record);
    bool Refill();

    dos::File& file_;
    std::size_t readSize_;
    // Room for what is left of a record before each read, and for the read, which starts on a
    // page boundary.
    static constexpr std::size_t kLead = cpu::kPageSize;
    static_assert(kLead >= kRecordLimit);
    cpu::PageBuffer<char> buffer_;
    const char* next_ = buffer_.get() + kLead;
    const char* end_ = next_;
    bool ended_ = false;
    int error_ = 0;
};

}  // namespace fldcopy
