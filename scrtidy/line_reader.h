#pragma once
// Reads a script source line by line, the way the formatter has always split it: a line ends
// at a carriage return, and a line feed right after that carriage return is skipped. A line
// feed anywhere else is part of the text, and so is a carriage return that directly follows
// such a line feed. A line longer than 255 characters is handed out in pieces of 255; a
// carriage return right after a full piece still ends that piece's line.

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/dos/error.h"
#include "platform/dos/file.h"

namespace scrtidy {

constexpr std::size_t kLongestLine = 255;

class LineReader {
  public:
    explicit LineReader(dos::File& file, std::size_t bufferSize = 1 << 20);

    // Sets `line` to the next line (valid until the next call) and `got` to false at the end of
    // the file. Returns 0 or a DOS error code.
    int Next(std::string_view& line, bool& got);

  private:
    int Fill();
    std::size_t PieceLength(const char* start, std::size_t limit, bool& endsAtReturn,
                            bool& textLineFeed) const;

    dos::File& file_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool afterTextLineFeed_ = false;
};

}  // namespace scrtidy
