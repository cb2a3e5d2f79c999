#pragma once
// Where the separators, the token starters (word and number starters) and the double quotes of
// a line's text stand, one bit a character, so that the token pass goes from token to token
// without looking at the characters between.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace scrtidy {

// A text of up to 255 characters and the place after it.
using TextBits = std::array<std::uint64_t, 4>;

struct TokenBits {
    TextBits separators;
    TextBits starters;
    TextBits quotes;
};

// The same for a text of up to 63 characters, in one number each.
struct MarkedRun {
    std::uint64_t separators = 0;
    std::uint64_t starters = 0;
    std::uint64_t quotes = 0;
};

// Marks 1 to 64 characters (followed by kBlockSlack readable bytes); bits past them are left to
// the caller.
using MarkWay = MarkedRun (*)(const char* text, std::size_t count);
// Every way of marking that this processor has, the plainest first.
std::vector<MarkWay> MarkWays();
// The last of them, taken once.
extern const MarkWay kFastestMarkWay;

// Marks the `length` characters of `text` (at most 255, followed by kBlockSlack readable
// bytes), and the place right after them in all three sets, where every token ends.
void MarkTokensWith(MarkWay way, const char* text, std::size_t length, TokenBits& bits);
inline void MarkTokensWith(MarkWay way, const char* text, std::size_t length, MarkedRun& run) {
    run = way(text, length);
    const std::uint64_t end = std::uint64_t{1} << length;
    run.separators = (run.separators & (end - 1)) | end;
    run.starters = (run.starters & (end - 1)) | end;
    run.quotes = (run.quotes & (end - 1)) | end;
}

template <class Marks>
void MarkTokens(const char* text, std::size_t length, Marks& marks) {
    MarkTokensWith(kFastestMarkWay, text, length, marks);
}

// The first place from `from` on that is marked in `bits`: `from` is at most the length marked.
inline std::size_t NextMarked(const TextBits& bits, std::size_t from) {
    std::size_t word = from / 64;
    std::uint64_t rest = bits[word] & (~std::uint64_t{0} << (from % 64));
    while (rest == 0) {
        rest = bits[++word];
    }
    return word * 64 + static_cast<std::size_t>(std::countr_zero(rest));
}

inline std::size_t NextMarked(std::uint64_t bits, std::size_t from) {
    return static_cast<std::size_t>(std::countr_zero(bits & (~std::uint64_t{0} << from)));
}

}  // namespace scrtidy
