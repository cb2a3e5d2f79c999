#pragma once
// The token pass: words of a line take their letter case; strings, numbers, comments and
// everything between tokens stay as they were.
//
// A token is a comment (";" where a token begins, to the end of the line), a string (a double
// quote to the next one, or to the end), a word (a word starter and what follows up to the
// next separator), a number (a number starter and what follows up to the next separator), or
// else a filler run up to the next word or number starter. A reserved word takes the
// reserved-word case; after GOTO or GOSUB the other words of the line take the label case,
// before them the variable case.

#include <cstddef>

#include "scrtidy/settings.h"

namespace scrtidy {

struct WordCases {
    LetterCase reserved = LetterCase::NoChange;
    LetterCase variable = LetterCase::NoChange;
    LetterCase label = LetterCase::NoChange;
};

// Converts the words of `text` in place. `text` is followed by kBlockSlack bytes that may be read
// and written back unchanged (byte_blocks.h); the first of them is written over.
void RecaseWords(char* text, std::size_t length, const WordCases& cases);

}  // namespace scrtidy
