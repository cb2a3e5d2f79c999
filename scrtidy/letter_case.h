#pragma once
// The four letter cases a word can be given. Only A to Z and a to z ever change.
//
// Upper or lower case turns every letter; capital makes the first character of each run of
// letters and digits upper case when it is a letter and the rest of the run lower case (any
// other character, "_" too, separates runs); no change, and any unknown setting, leave the
// text alone.

#include <cstddef>

#include "scrtidy/letter_lanes.h"
#include "scrtidy/settings.h"
#include "scrtidy/word_key.h"

namespace scrtidy {

bool ChangesText(LetterCase letterCase);

// Eight bytes in capital case; `runBefore` marks the bytes that have a letter or a digit right
// before them.
constexpr Lanes Capitalised(Lanes bytes, Lanes letters, Lanes runBefore) {
    return ToLower(ToUpper(bytes, letters), letters & runBefore);
}

constexpr Lanes Runs(Lanes bytes, Lanes letters) {
    return letters | Digits(bytes);
}

// Eight bytes of which `letters` are a word's letters (the word beginning at the first byte) in
// `letterCase`; the other bytes stay as they are.
inline Lanes Cased(Lanes bytes, Lanes letters, LetterCase letterCase) {
    switch (letterCase) {
        case LetterCase::Upper:
            return ToUpper(bytes, letters);
        case LetterCase::Lower:
            return ToLower(bytes, letters);
        case LetterCase::Capital:
            return Capitalised(bytes, letters, Runs(bytes, letters) << 8);
        case LetterCase::NoChange:
        case LetterCase::Invalid:
            break;
    }
    return bytes;
}

// Writes the word in `letterCase` back over it at `to`; the bytes that follow it within its
// eight or sixteen are written back as they were.
inline void StoreCased(const WordLanes& word, LetterCase letterCase, char* to) {
    Lanes low = word.bytes[0];
    Lanes high = word.bytes[1];
    switch (letterCase) {
        case LetterCase::Upper:
            low = ToUpper(low, word.letters[0]);
            high = ToUpper(high, word.letters[1]);
            break;
        case LetterCase::Lower:
            low = ToLower(low, word.letters[0]);
            high = ToLower(high, word.letters[1]);
            break;
        case LetterCase::Capital: {
            const Lanes runs = Runs(low, word.letters[0]);
            low = Capitalised(low, word.letters[0], runs << 8);
            high =
                Capitalised(high, word.letters[1], (Runs(high, word.letters[1]) << 8) | runs >> 56);
            break;
        }
        case LetterCase::NoChange:
        case LetterCase::Invalid:
            return;
    }
    Store8(to, low);
    if (word.length > 8) {
        Store8(to + 8, high);
    }
}

// Gives `text` the letter case in place, eight bytes at a time: `text` is followed by
// kBlockSlack bytes that may be read and written back unchanged (byte_blocks.h).
void ApplyCase(char* text, std::size_t length, LetterCase letterCase);

}  // namespace scrtidy
