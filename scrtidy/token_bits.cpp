/*
 * Marks a text in blocks of 64 characters and trims the last one, so that a search from any place
 * within the text meets a mark without checking bounds.
 */
#include "scrtidy/token_bits.h"

namespace scrtidy {

void MarkTokens(const char* text, std::size_t length, TokenBits& bits) {
    // A length of 64 gives two blocks, the second holding only the end mark.
    const std::size_t last = length / 64;
    std::array<BlockMarks, 4> marks;
    kMarkBlocks(text, last + 1, marks.data());
    for (std::size_t word = 0; word <= last; ++word) {
        // What was read beyond the text goes; the end is marked.
        const std::uint64_t end = word == last ? std::uint64_t{1} << (length % 64) : 0;
        // For 70 characters, end is bit 6 of word 1 and kept covers bits 0 to 5.
        const std::uint64_t kept = word == last ? end - 1 : ~std::uint64_t{0};
        bits.separators[word] = (marks[word].separators & kept) | end;
        bits.starters[word] = (marks[word].starters & kept) | end;
        bits.quotes[word] = (marks[word].quotes & kept) | end;
    }
}

}  // namespace scrtidy
