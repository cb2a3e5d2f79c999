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

// The same answer as the search, from a table built once; the word in any case.
WordKind KindOfWord(const WordLanes& word);
// The same for a word of any length, with kBlockSlack readable bytes after it.
WordKind KindOfWord(const char* word, std::size_t length);

// The same for any text.
bool IsReservedWord(std::string_view word);

}  // namespace scrtidy
