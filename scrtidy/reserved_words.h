#pragma once
// The reserved words of the Kestrel script language, as far as the formatter knows them.
//
// The list is searched as one keyword text: character 255, then every entry followed by
// character 255. A word is reserved when "\xFF" WORD "\xFF" (the word in capitals) is found in
// it beyond position 58; the twenty entries N0 to N9 and S0 to S9 at its head end there, so
// those names count as variables.

#include <array>
#include <string>
#include <string_view>

#include "scrtidy/word_key.h"

namespace scrtidy {

constexpr std::size_t kWordCount = 211;
extern const std::array<std::string_view, kWordCount> kReservedWordList;

// The keyword text as described above.
std::string KeywordText();

// The search itself: `word` in any case.
bool IsReservedBySearch(std::string_view keywordText, std::string_view word);

enum class WordKind {
    Name,      // a variable or label name
    Reserved,  // a reserved word
    Jump,      // GOTO or GOSUB, after which names on the line are labels
};

// The words that the search calls reserved, in an open-addressed table of their keys (words of
// up to kLongestKey characters): a word is mostly compared with one entry only.
class ReservedTable {
  public:
    static constexpr std::size_t kPlaces = 512;

    ReservedTable();

    // The place of a reserved word, or kPlaces for any other word.
    std::size_t Find(const WordKey& key) const {
        for (std::size_t at = Home(key);; at = (at + 1) % kPlaces) {
            const Slot& slot = slots_[at];
            if (slot.key == key) {
                return at;
            }
            if (slot.key.length == 0) {
                return kPlaces;
            }
        }
    }
    // The same for a word of up to eight characters, its key `low`.
    std::size_t FindShort(Lanes low, std::size_t length) const {
        for (std::size_t at = Home(WordKey{low, 0, length});; at = (at + 1) % kPlaces) {
            const Slot& slot = slots_[at];
            if (slot.key.low == low && slot.key.length == length) {
                return at;
            }
            if (slot.key.length == 0) {
                return kPlaces;
            }
        }
    }
    WordKind KindAt(std::size_t place) const { return slots_[place].kind; }
    const WordKey& KeyAt(std::size_t place) const { return slots_[place].key; }

  private:
    struct Slot {
        WordKey key;
        WordKind kind = WordKind::Name;
    };

    static std::size_t Home(const WordKey& key) {
        const Lanes mixed = (key.low ^ (key.high << 7) ^ key.length) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(mixed >> 55);  // 9 bits
    }

    void Add(const WordKey& key, bool jump);

    std::array<Slot, kPlaces> slots_{};
};

extern const ReservedTable kReservedTable;

// The same answer as the search, from the table; the word in any case.
WordKind KindOfWord(const WordLanes& word);
// The same for a word that the table does not hold: a word holding character 255 may span
// several entries of the keyword text, and only the search answers for it.
WordKind KindOfOtherWord(const WordLanes& word);
// The same for a word of any length, with kBlockSlack readable bytes after it.
WordKind KindOfWord(const char* word, std::size_t length);

// The same for any text.
bool IsReservedWord(std::string_view word);

}  // namespace scrtidy
