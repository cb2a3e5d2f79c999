#pragma once
// Reads a script source line by line. A line ends at a carriage return, with a line feed right
// after it taken as part of that line end, or at a line feed of its own (a file edited on
// Linux). A line longer than 255 characters is handed out in pieces of 255; a line end right
// after a full piece still ends that piece's line.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cpu/page_buffer.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "scrtidy/block_marks.h"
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
    // Its buffers lie in `region` where it is given and has room.
    explicit LineReader(dos::File& file, std::size_t bufferSize = 1 << 20,
                        cpu::PageRegion* region = nullptr);
    // The room in a region that a reader with that buffer size takes.
    static std::size_t RoomFor(std::size_t bufferSize);

    // Sets `line` to the next line (valid until the next call; kBlockSlack readable bytes
    // follow it) and `got` to false at the end of the file. Returns 0 or a DOS error code.
    int Next(std::string_view& line, bool& got) {
        if (end_ - begin_ < kLookahead) {
            if (const int error = Fill()) {
                return error;
            }
        }
        got = begin_ < end_;
        line = LineAt(begin_, lineMarks_, short_);
        return dos::kOk;
    }

    // The marks of the 64 bytes from the start of the line that Next gave last, if it holds
    // fewer than 64 characters; null otherwise.
    const MarksFrom* LineMarks() const { return short_ ? &lineMarks_ : nullptr; }

    // Hands each line that Next would give in turn to `take(line, marks)`, with the marks that
    // LineMarks would give, until the end of the file or until `take` returns an error. Returns 0
    // or a DOS error code.
    template <class Take>
    int EachLine(Take take) {
        for (;;) {
            if (end_ - begin_ < kLookahead) {
                if (const int error = Fill()) {
                    return error;
                }
            }
            if (begin_ == end_) {
                return dos::kOk;
            }
            // While a whole piece is in the buffer, or to its end at the end of the file.
            const std::size_t limit = atEnd_ ? end_ : end_ - kLookahead + 1;
            while (begin_ < limit) {
                MarksFrom marks{nullptr, 0};
                bool isShort = false;
                const std::string_view line = LineAt(begin_, marks, isShort);
                if (const int error = take(line, isShort ? &marks : nullptr)) {
                    return error;
                }
            }
        }
    }

    // Sets `end` to the line end of the file's first line, looking no further than the
    // reader's buffer. Called before the first line is read.
    int FirstLineEnd(LineEnd& end);

    // Holds the `size` bytes (at most the buffer's size) from `offset` on, read at that offset,
    // as the whole of what is to be read; `got` is less than `size` where the file ends sooner.
    int LoadAt(std::uint64_t offset, std::size_t size, std::size_t& got);
    // Reads again from the place `at` of what LoadAt holds on, a line start.
    void Rewind(std::size_t at) { begin_ = at; }
    // The place of a line that EachLine gave among what LoadAt holds.
    std::size_t PlaceOf(std::string_view line) const {
        return static_cast<std::size_t>(line.data() - buffer_.get());
    }
    // Forgets what is buffered: the next line is read from the file's position.
    void Restart();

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

    // The line at `begin`, which is moved past it and its line end; `marks` are set to those
    // of the 64 bytes from its start, which are its own if `isShort`.
    std::string_view LineAt(std::size_t& begin, MarksFrom& marks, bool& isShort) {
        const char* start = buffer_.get() + begin;
        const std::size_t available = end_ - begin;
        if (marked_ < begin / 64 + 2) {
            MarkAhead();
        }
        marks = MarksFrom(marks_.get(), begin);
        std::uint64_t ends = marks.Get(&BlockMarks::ends);
        if (available < 64) {
            ends &= (std::uint64_t{1} << available) - 1;
        }
        // A line end right after a full piece is looked for too.
        const std::size_t kept =
            ends != 0
                ? static_cast<std::size_t>(std::countr_zero(ends))
                : std::min(FindLineEnd(start, std::min(available, kLongestLine + 1)), kLongestLine);
        isShort = kept < 64;
        begin += kept + LineEndLength(start + kept, available - kept);
        return std::string_view(start, kept);
    }

    // Reads at most `most` bytes more.
    int Fill(std::size_t most = SIZE_MAX);
    // Marks the blocks of the buffer from the first not yet marked on, some way ahead.
    void MarkAhead();

    dos::File& file_;
    std::size_t size_;
    cpu::PageBuffer<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    // The marks of the buffer's blocks of 64 bytes; those before `marked_` are made.
    std::size_t blocks_;
    cpu::PageBuffer<BlockMarks> marks_;
    std::size_t marked_ = 0;
    MarksFrom lineMarks_{nullptr, 0};
    bool short_ = false;
};

}  // namespace scrtidy
