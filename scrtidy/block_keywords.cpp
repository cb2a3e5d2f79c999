/*
 * Builds the table of block words with their indent widths and turns it into a lookup by first
 * letter and length. Each distinct word is stored once with its adjustments, and the table is
 * needed only during construction.
 */
#include "scrtidy/block_keywords.h"

#include <algorithm>

#include "scrtidy/characters.h"

namespace scrtidy {
namespace {}  // namespace

BlockTable MakeBlockTable(const RunSettings& settings) {
    // A width of 0 selects each keyword's own width, such as 3 for IF; any other value applies to
    // all four block rows.
    const int w = settings.fixedIndentWidth;
    BlockTable table = {{
        {";", "", "", 0},
        {"SWITCH", "", "ENDSWITCH", w != 0 ? w : 7},
        {"CASE", "", "ENDCASE", w != 0 ? w : 5},
        {"DEFAULT", "", "ENDCASE", w != 0 ? w : 5},
        {"IF", "ELSE", "ENDIF", w != 0 ? w : 3},
    }};
    if (!settings.commentsFlush) {
        // Add skips empty words, so the semicolon then gets no entry.
        table[0].opener = "";
    }
    return table;
}

BlockKeywords::BlockKeywords(const BlockTable& table) {
    for (const BlockRow& row : table) {
        for (std::string_view word : {row.opener, row.middle, row.closer}) {
            Add(word, table);
        }
    }
}

// Keeps the adjustments of the first entry of the table equal to `word`, once for each word.
void BlockKeywords::Add(std::string_view word, const BlockTable& table) {
    if (word.empty()) {
        return;
    }
    const WordKey key = KeyOfText(word);
    for (std::size_t i = 0; i < count_; ++i) {
        if (keywords_[i].key == key) {
            return;
        }
    }
    // The first matching row wins, so ENDCASE takes its width from CASE. With width 3, IF stores
    // {0, 0, 3}, ELSE {3, 0, 0} and ENDIF {0, 3, 0}.
    for (const BlockRow& row : table) {
        const bool opener = word == row.opener;
        const bool middle = !opener && word == row.middle;
        const bool closer = !opener && !middle && word == row.closer;
        if (opener || middle || closer) {
            const Adjustments adjustments{middle ? row.width : 0, closer ? row.width : 0,
                                          opener ? row.width : 0};
            keywords_[count_++] = {key, adjustments, row.width == 0};
            break;
        }
    }
    // Places count from 1. Words sharing first letter and length would overwrite each other's
    // place; the present ones all differ, as ELSE (4) and ENDIF (5) do.
    const auto place = static_cast<std::uint8_t>(count_);
    places_[static_cast<unsigned char>(word.front())][word.size()] = place;
    places_[static_cast<unsigned char>(LowerLetter(word.front()))][word.size()] = place;
}

// `work` must not be empty. A semicolon is a token by itself, even with text right after it.
std::size_t BlockKeywords::FirstTokenLength(std::string_view work) {
    if (work.front() == ';') {
        return 1;
    }
    std::size_t length = 1;
    while (length < work.size() && !Is(work[length], kSeparator)) {
        ++length;
    }
    return length;
}

}  // namespace scrtidy
