#pragma once
// The token pass: words of a line take their letter case; strings, numbers, comments and
// everything between tokens stay as they were.
//
// A token is a comment (";" where a token begins, to the end of the line), a string (a double
// quote to the next one, or to the end), a word (a word starter and what follows up to the
// next separator), a number (a number starter and what follows up to the next separator), or
// else a filler run up to the next word or number starter.

#include <cstddef>

#include "scrtidy/token_bits.h"
#include "scrtidy/word_caser.h"

namespace scrtidy {

// Converts the words of the `length` characters (at most 255) at `text` in place. `text` is
// followed by kBlockSlack bytes that may be read and written back unchanged (byte_blocks.h).
void RecaseWords(char* text, std::size_t length, const WordCaser& caser);
// The same for a text of fewer than 64 characters so marked.
void RecaseMarked(char* text, std::size_t length, const ShortTokenBits& bits,
                  const WordCaser& caser);

}  // namespace scrtidy
