/*
 * Checks that three forms of the reserved words agree: the list, the keyword text with character
 * 255 around each entry, and the answers of IsReservedWord. The search of the text is the
 * yardstick, and there the place of a match counts: entries at the head, up to S9, are variables
 * although they are listed. A word that itself holds character 255 can match across neighbouring
 * entries, and the table has to give the same answer.
 */
#include "scrtidy/reserved_words.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace scrtidy {
namespace {

TEST(ReservedWords, ListHoldsTwoHundredNineDifferentWordsInCapitals) {
    const std::set<std::string_view> different(kReservedWordList.begin(), kReservedWordList.end());
    EXPECT_EQ(different.size(), 209u);
    for (std::string_view word : kReservedWordList) {
        for (char c : word) {
            EXPECT_FALSE(c >= 'a' && c <= 'z') << word;
        }
    }
}

TEST(ReservedWords, EntryS9StartsAtPosition58OfTheKeywordText) {
    const std::string text = KeywordText();
    // The + 1 turns an offset into a position counted from 1. The separator, S and 9 take
    // positions 58 to 60, so the separator shared with 8QUOTE is at 61.
    EXPECT_EQ(text.find("\xFFS9\xFF") + 1, 58u);
    EXPECT_EQ(text.front(), '\xFF');
    EXPECT_EQ(text.back(), '\xFF');
    // The literal is split because a hex escape swallows every hex digit after it, and 8 is one.
    EXPECT_EQ(text.find("\xFF"
                        "8QUOTE\xFF") +
                  1,
              61u);
}

TEST(ReservedWords, NamesAtTheHeadOfTheListAreVariables) {
    for (std::string_view word : {"N0", "N5", "n5", "S0", "s0", "S9"}) {
        EXPECT_FALSE(IsReservedWord(word)) << word;
    }
    for (std::string_view word : {"IF", "If", "if", "GOTO", "gosub", "_NULL", "8QUOTE", "YMODEMG",
                                  "ALARM", "break", "CR_LF"}) {
        EXPECT_TRUE(IsReservedWord(word)) << word;
    }
    // Only a whole entry counts, so words cut short, lengthened or given a leading sign are names.
    for (std::string_view word :
         {"", "N10", "IFF", "I", "X", "LOOP1", "BLOCKCHECKS", "$IF", "'IF"}) {
        EXPECT_FALSE(IsReservedWord(word)) << word;
    }
}

// The table must answer as the search of the keyword text does, for every entry, for the
// entries in other cases, cut short and with their last character changed, and for words that hold
// character 255 and so can span entries of the text.
TEST(ReservedWords, TableAnswersAsTheSearch) {
    const std::string text = KeywordText();
    std::vector<std::string> words;
    for (std::string_view entry : kReservedWordList) {
        std::string lower(entry);
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        words.emplace_back(entry);
        words.push_back(lower);
        words.emplace_back(entry.substr(1));
        words.emplace_back(entry.substr(0, entry.size() - 1));
        // This has the entry's length and differs only in its last character, so a comparison that
        // left out the end of the word would be caught.
        words.push_back(std::string(entry.substr(0, entry.size() - 1)) + "#");
    }
    for (std::string word : {"IF\xFFIMODEM",
                             "S9\xFF"
                             "8QUOTE",
                             "N9\xFFS0", "\xFFIF", "IF\xFF",
                             "ELSE\xFF"
                             "EMULATE\xFF"
                             "ENDCASE",
                             "ENDIF\xFFX"}) {
        words.push_back(word);
    }
    for (const std::string& word : words) {
        EXPECT_EQ(IsReservedWord(word), IsReservedBySearch(text, word)) << word;
    }
    EXPECT_TRUE(IsReservedWord("if\xFFimodem"));
    EXPECT_FALSE(IsReservedWord("N9\xFFS0"));
    // Found where S9 begins, at position 58.
    EXPECT_FALSE(
        IsReservedWord("S9\xFF"
                       "8QUOTE"));
}

}  // namespace
}  // namespace scrtidy
