/*
 * Prepares the reserved words in their new case and handles the words that the inline Recase
 * passes on. Words over 8 characters come to RecaseLonger, which sends those over kLongestKey to
 * RecaseLong and those not in the table to RecaseOther. A miss in the table does not yet make a
 * word a name, as one holding character 255 may span several entries, so both ask for the kind
 * again.
 */
#include "scrtidy/word_caser.h"

#include "scrtidy/letter_case.h"

namespace scrtidy {

WordCaser::WordCaser(const WordCases& cases)
    : cases_(cases), reservedChanges_(ChangesText(cases.reserved)) {
    for (std::size_t place = 0; place < ReservedTable::kPlaces; ++place) {
        const WordKey& key = kReservedTable.KeyAt(place);
        std::array<char, kLongestKey + kBlockSlack> word{};
        Store8(word.data(), key.low);
        Store8(word.data() + 8, key.high);
        ApplyCase(word.data(), key.length, cases.reserved);
        // Bytes past the word have to be zero here, because these lanes are OR-ed into a cleared
        // word.
        cased_[place] = {Load8(word.data()), Load8(word.data() + 8)};
    }
}

void WordCaser::RecaseLonger(char* word, std::size_t size, bool& labelMode) const {
    if (size > kLongestKey) {
        RecaseLong(word, size, labelMode);
        return;
    }
    const WordLanes lanes = LoadWord(word, size);
    const std::size_t place = kReservedTable.Find(KeyOf(lanes));
    if (place == ReservedTable::kPlaces) {
        RecaseOther(lanes, word, labelMode);
        return;
    }
    if (reservedChanges_) {
        const std::array<Lanes, 2>& cased = cased_[place];
        // Bytes after the word go back as they were read: for 9 characters the second store
        // changes one byte and keeps seven.
        Store8(word, (lanes.bytes[0] & ~lanes.inWord[0]) | cased[0]);
        Store8(word + 8, (lanes.bytes[1] & ~lanes.inWord[1]) | cased[1]);
    }
    labelMode = labelMode || kReservedTable.KindAt(place) == WordKind::Jump;
}

// The mode is passed by value: a word that ends up here uses it but cannot turn it on.
void WordCaser::RecaseOther(const WordLanes& word, char* to, bool labelMode) const {
    const bool reserved = KindOfOtherWord(word) != WordKind::Name;
    StoreCased(word, reserved ? cases_.reserved : labelMode ? cases_.label : cases_.variable, to);
}

void WordCaser::RecaseLong(char* word, std::size_t size, bool labelMode) const {
    const bool reserved = KindOfWord(word, size) != WordKind::Name;
    ApplyCase(word, size, reserved ? cases_.reserved : labelMode ? cases_.label : cases_.variable);
}

}  // namespace scrtidy
