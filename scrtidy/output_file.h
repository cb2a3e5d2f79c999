#pragma once
// Buffered writing of the formatted lines, each ended with CR LF, or with LF alone for a
// script whose lines end that way.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/write_out_pace.h"
#include "scrtidy/line_reader.h"

namespace scrtidy {

// The bytes that end a line: two are there to copy whatever the line end, `size` count.
struct LineEndBytes {
    const char* bytes;
    std::size_t size;
};

inline LineEndBytes BytesOf(LineEnd lineEnd) {
    return lineEnd == LineEnd::CarriageReturnLineFeed ? LineEndBytes{"\r\n", 2}
                                                      : LineEndBytes{"\n\n", 1};
}

class OutputFile {
  public:
    explicit OutputFile(dos::File& file, LineEnd lineEnd = LineEnd::CarriageReturnLineFeed,
                        std::size_t bufferSize = 1 << 20);

    // Room at the end of the buffer for a line of `longest` characters at most (1024 or
    // fewer) and kBlockSlack bytes more, which EndLine then takes in.
    char* LineSpace(std::size_t longest) {
        if (used_ + longest + 2 > size_) {
            Flush();
        }
        return buffer_.get() + used_;
    }
    // Takes in the `size` characters written at LineSpace() and ends the line. Returns 0 or the
    // DOS error code of a failed write; after a failure nothing more is written.
    int EndLine(std::size_t size) {
        used_ += size;
        // Two bytes are written whatever the line end; a LF alone leaves the second unused.
        std::memcpy(buffer_.get() + used_, lineEnd_.bytes, 2);
        used_ += lineEnd_.size;
        return error_;
    }
    // Writes what is buffered. Returns 0 or the DOS error code of the first failed write.
    int Flush();
    // Writes what is buffered and then `lines`, lines made elsewhere with their line ends.
    // Returns 0 or the DOS error code of the first failed write.
    int Write(std::string_view lines);

  private:
    // Writes `size` bytes unless a write failed before.
    void WriteOut(const char* bytes, std::size_t size);

    dos::File& file_;
    LineEndBytes lineEnd_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    int error_ = dos::kOk;
    dos::WriteOutPace pace_;
};

}  // namespace scrtidy
