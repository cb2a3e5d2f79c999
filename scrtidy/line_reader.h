#pragma once
// Reads a script source line by line. A line ends at a carriage return, with a line feed right
// after it taken as part of that line end, or at a line feed of its own (a file edited on
// Linux). A line longer than 255 characters is handed out in pieces of 255; a line end right
// after a full piece still ends that piece's line.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "scrtidy/byte_blocks.h"

namespace scrtidy {

constexpr std::size_t kLongestLine = 255;

// How the first line of a file ends, which decides how the file is written back.
enum class LineEnd {
    CarriageReturnLineFeed,  // also a lone carriage return, or no line end at all
    LineFeed,
};

class LineReader {
  public:
    explicit LineReader(dos::File& file, std::size_t bufferSize = 1 << 20);

    // Sets `line` to the next line (valid until the next call; kBlockSlack readable bytes
    // follow it) and `got` to false at the end of the file. Returns 0 or a DOS error code.
    int Next(std::string_view& line, bool& got) {
        if (end_ - begin_ < kLookahead) {
            if (const int error = Fill()) {
                return error;
            }
        }
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        got = available > 0;
        // A line end right after a full piece is looked for too.
        const std::size_t kept =
            std::min(FindLineEnd(start, std::min(available, kLongestLine + 1)), kLongestLine);
        begin_ += kept + LineEndLength(start + kept, available - kept);
        line = std::string_view(start, kept);
        return dos::kOk;
    }

    // Sets `end` to the line end of the file's first line, looking no further than the
    // reader's buffer. Called before the first line is read.
    int FirstLineEnd(LineEnd& end);

  private:
    // A whole piece with its carriage return and line feed.
    static constexpr std::size_t kLookahead = kLongestLine + 2;

    // The length of the line end at `bytes`, of which `size` are left: 2 for CR LF, 1 for a lone
    // CR or LF, 0 when a piece ends without one.
    static std::size_t LineEndLength(const char* bytes, std::size_t size) {
        if (size == 0 || (bytes[0] != '\r' && bytes[0] != '\n')) {
            return 0;
        }
        return bytes[0] == '\r' && size > 1 && bytes[1] == '\n' ? 2 : 1;
    }

    int Fill();

    dos::File& file_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace scrtidy
