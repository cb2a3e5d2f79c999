#pragma once
// Where the separators, the token starters (word and number starters) and the double quotes of
// a line's text stand, one bit a character, with the place right after the text marked in all
// three, where every token ends: so the token pass goes from token to token without looking at
// the characters between.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "scrtidy/block_marks.h"

namespace scrtidy {

// A text of fewer than 64 characters.
struct ShortTokenBits {
    std::uint64_t separators = 0;
    std::uint64_t starters = 0;
    std::uint64_t quotes = 0;
};

// The `length` characters from `from` on of 64 so marked (from + length < 64).
inline ShortTokenBits TokenBitsOf(const MarksFrom& marks, std::size_t from, std::size_t length) {
    const std::uint64_t end = std::uint64_t{1} << length;
    const auto part = [&marks, from, end](std::uint64_t BlockMarks::*kind) {
        return ((marks.Get(kind) >> from) & (end - 1)) | end;
    };
    return {part(&BlockMarks::separators), part(&BlockMarks::starters), part(&BlockMarks::quotes)};
}

inline std::size_t NextMarked(std::uint64_t bits, std::size_t from) {
    return static_cast<std::size_t>(std::countr_zero(bits & (~std::uint64_t{0} << from)));
}

// A text of up to 255 characters.
using TextBits = std::array<std::uint64_t, 4>;

struct TokenBits {
    TextBits separators;
    TextBits starters;
    TextBits quotes;
};

// Marks the `length` characters at `text`, followed by kBlockSlack readable bytes.
void MarkTokens(const char* text, std::size_t length, TokenBits& bits);

// The first place from `from` on that is marked in `bits`: `from` is at most the length marked.
inline std::size_t NextMarked(const TextBits& bits, std::size_t from) {
    std::size_t word = from / 64;
    std::uint64_t rest = bits[word] & (~std::uint64_t{0} << (from % 64));
    while (rest == 0) {
        rest = bits[++word];
    }
    return word * 64 + static_cast<std::size_t>(std::countr_zero(rest));
}

}  // namespace scrtidy
