#pragma once
// Gives each word of a line its letter case: reserved words the reserved-word case, names the
// variable case, or the label case after a GOTO or GOSUB on the same line. The reserved words
// are kept in their new case, to be written whole.

#include <array>
#include <cstddef>

#include "scrtidy/letter_case.h"
#include "scrtidy/letter_lanes.h"
#include "scrtidy/reserved_words.h"
#include "scrtidy/settings.h"

namespace scrtidy {

struct WordCases {
    LetterCase reserved = LetterCase::NoChange;
    LetterCase variable = LetterCase::NoChange;
    LetterCase label = LetterCase::NoChange;
};

class WordCaser {
  public:
    explicit WordCaser(const WordCases& cases);

    // Converts the `size` characters at `word` in place; they are followed by kBlockSlack bytes
    // that may be read and written back unchanged (byte_blocks.h). `labelMode` is on for the
    // words after a GOTO or GOSUB; such a word turns it on.
    [[gnu::always_inline]] void Recase(char* word, std::size_t size, bool& labelMode) const {
        if (size > 8) {
            RecaseLonger(word, size, labelMode);
            return;
        }
        const Lanes bytes = Load8(word);
        const Lanes inWord = FirstBytes(size);
        const Lanes letters = Letters(bytes) & inWord;
        const std::size_t place = kReservedTable.FindShort(ToUpper(bytes, letters) & inWord, size);
        if (place != ReservedTable::kPlaces) {
            if (reservedChanges_) {
                Store8(word, (bytes & ~inWord) | cased_[place][0]);
            }
            labelMode = labelMode || kReservedTable.KindAt(place) == WordKind::Jump;
        } else if ((bytes & inWord & kHighBits) == 0) {
            // A name: character 255, which could make it a reserved word, is not in it.
            Store8(word, Cased(bytes, letters, labelMode ? cases_.label : cases_.variable));
        } else {
            RecaseOther(LoadWord(word, size), word, labelMode);
        }
    }

  private:
    void RecaseOther(const WordLanes& word, char* to, bool labelMode) const;
    void RecaseLong(char* word, std::size_t size, bool labelMode) const;
    void RecaseLonger(char* word, std::size_t size, bool& labelMode) const;

    WordCases cases_;
    bool reservedChanges_;
    // By place in the table of reserved words, each word in the reserved-word case.
    std::array<std::array<Lanes, 2>, ReservedTable::kPlaces> cased_{};
};

}  // namespace scrtidy
