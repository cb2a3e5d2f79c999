/*
 * Changes the case of a text in place, eight bytes in one step.
 */
#include "scrtidy/letter_case.h"

namespace scrtidy {

bool ChangesText(LetterCase letterCase) {
    return letterCase == LetterCase::Capital || letterCase == LetterCase::Lower ||
           letterCase == LetterCase::Upper;
}

void ApplyCase(char* text, std::size_t length, LetterCase letterCase) {
    if (!ChangesText(letterCase)) {
        return;
    }
    Lanes runEnding = 0;  // 0x80 when the byte before these eight is a letter or a digit
    for (std::size_t at = 0; at < length; at += 8) {
        const Lanes bytes = Load8(text + at);
        // In the last step, letters beyond the length are masked out, so those bytes are stored as
        // they were read.
        const Lanes letters = Letters(bytes) & FirstBytes(length - at);
        Lanes changed = bytes;
        if (letterCase == LetterCase::Upper) {
            changed = ToUpper(bytes, letters);
        } else if (letterCase == LetterCase::Lower) {
            changed = ToLower(bytes, letters);
        } else {
            const Lanes runs = Runs(bytes, letters);
            // Each mark moves to the following byte, and the eighth is carried into the next step:
            // in "ABCDEFGHI" the "I" turns lower case.
            changed = Capitalised(bytes, letters, (runs << 8) | runEnding);
            runEnding = runs >> 56;
        }
        Store8(text + at, changed);
    }
}

}  // namespace scrtidy
