#pragma once
// Buffered writing of the formatted lines, each ended with CR LF, or with LF alone for a
// script whose lines end that way. Lines are gathered, those made here in the buffer and those
// made elsewhere where they lie, and written in large pieces that end on a page boundary of the
// file: the system copies into its pages most quickly, in its largest blocks, when writes start
// on such a boundary and are long.

#include <array>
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
            WriteOut(false);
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
    // Takes `lines`, lines made elsewhere with their line ends, after those before. They may be
    // held unwritten, and must then stay as they are, until Holding() is false. Returns 0 or
    // the DOS error code of the first failed write.
    int Write(std::string_view lines);
    // Whether lines given to Write are held.
    bool Holding() const { return holding_; }
    // Writes what is held, but for the bytes after the file's last page boundary, which are
    // taken into the buffer. Returns 0 or the DOS error code of the first failed write.
    int Release();
    // Writes everything. Returns 0 or the DOS error code of the first failed write.
    int Flush();

  private:
    // At least so many bytes are gathered before they are written.
    static constexpr std::size_t kGathered = 256 * 1024;
    static constexpr std::size_t kPage = 4096;

    // Lists the buffer's lines not yet listed.
    void ListBuffered();
    // Writes the lines listed and buffered, all of them or up to the file's last page
    // boundary; the rest are moved to the buffer's head.
    void WriteOut(bool all);

    dos::File& file_;
    LineEndBytes lineEnd_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t listedTo_ = 0;  // the buffer's lines before here are listed
    // What is to be written, in order.
    std::array<std::string_view, 64> pieces_;
    std::size_t pieceCount_ = 0;
    std::size_t listed_ = 0;  // bytes
    bool holding_ = false;
    std::uint64_t written_ = 0;
    std::array<char, kPage> rest_;
    int error_ = dos::kOk;
    dos::WriteOutPace pace_;
};

}  // namespace scrtidy
