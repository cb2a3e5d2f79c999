#pragma once
// Turns a text file into items, the way BASIC's INPUT # reads text variables:
//
// - a line ends at a CR, with an LF right after it taken as part of that line end, or at an
//   LF of its own (a log edited on Linux);
// - blanks before an item are skipped; an empty line is an empty item;
// - an item that begins with a double quote runs to the next one, line ends and all; after the
//   closing quote blanks are skipped and a comma or a line end is taken too;
// - any other item runs to the first comma or line end, which is taken and is not part of it;
//   NULs inside it are dropped, blanks kept;
// - the end of the file ends an item.
//
// The file is read in large pieces; an item comes back as a view that lasts until the next call.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logtot/byte_source.h"

namespace logtot {

class ItemReader {
  public:
    explicit ItemReader(ByteSource& source, std::size_t bufferSize = 1 << 17);

    // True when no byte is left to read, or reading failed (see error()).
    bool AtEnd();
    // The next item. False when no byte was left to read, or reading failed.
    bool Next(std::string_view& item) { return NextInBuffer(item) || NextPiecewise(item); }
    // 0, or the DOS error code of the read that failed.
    int error() const { return error_; }

  private:
    // True when a byte is ready at the read position, reading the next piece if need be.
    bool Fill() { return at_ < end_ || Refill(); }
    bool Refill();
    void TakeLineFeedAfterReturn();
    void SkipBlanks();
    std::string_view Quoted();
    std::string_view Plain();
    // The item so far: the part of the buffer from `start` to the read position, after what
    // earlier pieces gathered.
    void Gather(std::size_t start);
    std::string_view Finish(std::size_t start);
    // The next item when it lies whole in the buffer, read without a copy: most items do.
    // False, with nothing taken, for the others.
    bool NextInBuffer(std::string_view& item);
    // The next item in every other case: over the end of the buffer, quoted, with a NUL.
    bool NextPiecewise(std::string_view& item);
    // The place of the first stop byte from `from` on, or the end of what was read.
    std::size_t NextStop(std::size_t from);
    // The stop bits of the 64 bytes from `from`.
    void LoadStops(std::size_t from);

    ByteSource& source_;
    std::size_t size_;
    // What was read, and 64 bytes more that the stop bits may look at.
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    int error_ = 0;
    bool lineFeedMayFollow_ = false;
    bool gathering_ = false;
    std::string gathered_;
    // The stop bits of the 64 bytes of the buffer from stopsFrom_.
    std::size_t stopsFrom_ = 0;
    std::uint64_t stops_ = 0;
};

}  // namespace logtot
