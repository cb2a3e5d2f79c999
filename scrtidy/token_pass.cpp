/*
 * Steps along a line by looking at the first character of each token and jumping to its end
 * through the marks. One template serves short and long texts, with the overloads of NextMarked
 * doing the search for either kind of marks.
 */
#include "scrtidy/token_pass.h"

#include <algorithm>

#include "scrtidy/characters.h"
#include "scrtidy/token_bits.h"

namespace scrtidy {
namespace {

// `marks` are those of the text, with its end marked.
template <class Marks>
void RecaseTokens(char* text, std::size_t length, const Marks& marks, const WordCaser& caser) {
    // Recase can only turn this on, so it holds from a jump word to the end of the text.
    bool labelMode = false;
    std::size_t at = 0;
    while (at < length) {
        const char c = text[at];
        if (c == ';') {
            return;
        }
        if (c == '"') {
            // An unclosed string finds the end mark at length, and the + 1 would then step past
            // the text.
            at = std::min(NextMarked(marks.quotes, at + 1) + 1, length);
        } else if (Is(c, kWordStarter)) {
            const std::size_t end = NextMarked(marks.separators, at + 1);
            caser.Recase(text + at, end - at, labelMode);
            at = end;
        } else if (Is(c, kNumberStarter)) {
            at = NextMarked(marks.separators, at + 1);
        } else {
            at = NextMarked(marks.starters, at + 1);
        }
    }
}

}  // namespace

void RecaseMarked(char* text, std::size_t length, const ShortTokenBits& bits,
                  const WordCaser& caser) {
    RecaseTokens(text, length, bits, caser);
}

void RecaseWords(char* text, std::size_t length, const WordCaser& caser) {
    // Left unset on purpose of speed or not, only the words up to the end mark are filled, and no
    // search goes beyond that mark.
    TokenBits bits;
    MarkTokens(text, length, bits);
    RecaseTokens(text, length, bits, caser);
}

}  // namespace scrtidy
