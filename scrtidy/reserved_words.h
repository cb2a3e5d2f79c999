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

namespace scrtidy {

constexpr std::size_t kWordCount = 211;
extern const std::array<std::string_view, kWordCount> kReservedWordList;

// The keyword text as described above.
std::string KeywordText();

// The search itself: `word` in any case.
bool IsReservedBySearch(std::string_view keywordText, std::string_view word);

// The same answer as the search, from a table built once; `word` in any case.
bool IsReservedWord(std::string_view word);

}  // namespace scrtidy
