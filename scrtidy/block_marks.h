#pragma once
// What a formatter looks for in a script, one bit a byte, marked 64 bytes at a time in one pass:
// line ends, blanks and semicolons (where a line's text and its work copy lie), and the double
// quotes, separators and token starters (word and number starters) of the token rules. Every
// buffer that is marked keeps kBlockSlack bytes after its last block that may be read.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scrtidy {

struct BlockMarks {
    std::uint64_t ends = 0;  // carriage return or line feed
    std::uint64_t blanks = 0;
    std::uint64_t semicolons = 0;
    std::uint64_t quotes = 0;
    std::uint64_t separators = 0;
    std::uint64_t starters = 0;
};

// Marks `blocks` blocks of 64 bytes from `bytes` on into `marks`.
using MarkBlocksWay = void (*)(const char* bytes, std::size_t blocks, BlockMarks* marks);

// Every way of marking that this processor has, the plainest first.
std::vector<MarkBlocksWay> MarkBlocksWays();
// The last of them, taken once.
extern const MarkBlocksWay kMarkBlocks;

// The marks of the 64 bytes from a place on, joined from those of the two blocks that hold
// them as each kind is asked for.
class MarksFrom {
  public:
    // `blocks` holds the marks of the block that holds `at` and of the one after it.
    MarksFrom(const BlockMarks* blocks, std::size_t at)
        : first_(blocks + at / 64), shift_(at % 64) {}

    std::uint64_t Get(std::uint64_t BlockMarks::*kind) const {
        // One double shift where the processor has it.
        const unsigned __int128 both =
            static_cast<unsigned __int128>(first_[1].*kind) << 64 | first_->*kind;
        return static_cast<std::uint64_t>(both >> (shift_ & 63));
    }

  private:
    const BlockMarks* first_;
    unsigned shift_;
};

}  // namespace scrtidy
