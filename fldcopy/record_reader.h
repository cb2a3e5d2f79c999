#pragma once
// Reads the input the way a C program reads text lines into a 512-byte buffer in DOS text mode.
//
// CR LF is one line end (so is a lone LF); a CR elsewhere is a character. A record is a line's
// characters and its line end, but at most 511 characters: the rest of a longer line comes as
// the following records. The last line needs no line end. A Ctrl-Z (1A hex) ends the text:
// nothing from it on is read.

#include <string_view>
#include <vector>

#include "platform/dos/file.h"

namespace fldcopy {

// The most characters one record holds, its line end counted.
constexpr std::size_t kRecordLimit = 511;
constexpr char kEndOfText = '\x1a';

class RecordReader {
  public:
    // The buffer holds `bufferSize` bytes, but never less than two whole records; tests and
    // fuzzing use small ones to reach its edges.
    explicit RecordReader(dos::File& file, std::size_t bufferSize = 1 << 20);

    // The next record's characters, without the line end, in `record` (valid until the next
    // call). False at the end of the input or on a read fault (see error()).
    bool Next(std::string_view& record);
    // 0, or the DOS error code of the read that failed.
    int error() const { return error_; }

  private:
    bool Refill();

    dos::File& file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

}  // namespace fldcopy
