#include "scrtidy/letter_case.h"

#include "scrtidy/characters.h"

namespace scrtidy {

bool ChangesText(LetterCase letterCase) {
    return letterCase == LetterCase::Capital || letterCase == LetterCase::Lower ||
           letterCase == LetterCase::Upper;
}

void ApplyCase(char* text, std::size_t length, LetterCase letterCase) {
    switch (letterCase) {
        case LetterCase::Upper:
            for (std::size_t i = 0; i < length; ++i) {
                text[i] = UpperLetter(text[i]);
            }
            break;
        case LetterCase::Lower:
            for (std::size_t i = 0; i < length; ++i) {
                text[i] = LowerLetter(text[i]);
            }
            break;
        case LetterCase::Capital: {
            bool inRun = false;
            for (std::size_t i = 0; i < length; ++i) {
                const bool runCharacter = Is(text[i], kLetter | kDigit);
                if (runCharacter) {
                    text[i] = inRun ? LowerLetter(text[i]) : UpperLetter(text[i]);
                }
                inRun = runCharacter;
            }
            break;
        }
        case LetterCase::NoChange:
        case LetterCase::Invalid:
            break;
    }
}

}  // namespace scrtidy
