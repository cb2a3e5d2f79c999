#include "scrtidy/block_keywords.h"

#include <algorithm>

#include "scrtidy/characters.h"

namespace scrtidy {
namespace {

// No block keyword is longer.
constexpr std::size_t kLongestKeyword = 9;

// The length of the first token of `work` where it can be a block keyword: 1 for the ";" of a
// comment line, the length of a word otherwise, 0 for any other token. A word is followed no
// further than one character past the longest keyword.
std::size_t FirstTokenLength(std::string_view work) {
    if (work.front() == ';') {
        return 1;
    }
    if (!Is(work.front(), kWordStarter) || work.front() == '"') {
        return 0;
    }
    const std::size_t last = std::min(work.size(), kLongestKeyword + 1);
    std::size_t end = 1;
    while (end < last && !Is(work[end], kSeparator)) {
        ++end;
    }
    return end;
}

}  // namespace

BlockTable MakeBlockTable(const RunSettings& settings) {
    const int w = settings.fixedIndentWidth;
    BlockTable table = {{
        {";", "", "", 0},
        {"SWITCH", "", "ENDSWITCH", w != 0 ? w : 7},
        {"CASE", "", "ENDCASE", w != 0 ? w : 5},
        {"DEFAULT", "", "ENDCASE", w != 0 ? w : 5},
        {"IF", "ELSE", "ENDIF", w != 0 ? w : 3},
    }};
    if (!settings.commentsFlush) {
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
    // No two keywords share their first character and their length.
    for (char first : {word.front(), LowerLetter(word.front())}) {
        const auto c = static_cast<unsigned char>(first);
        starts_[c] = true;
        places_[c][word.size()] = static_cast<std::uint8_t>(count_);
    }
}

bool BlockKeywords::LookUpToken(std::string_view work, Adjustments& adjustments) const {
    const auto first = static_cast<unsigned char>(work.front());
    const std::size_t length = FirstTokenLength(work);
    const std::uint8_t place = places_[first][length];
    if (place == 0 || !(KeyOf(work.data(), length) == keywords_[place - 1].key)) {
        return true;
    }
    adjustments = keywords_[place - 1].adjustments;
    return !keywords_[place - 1].flush;
}

}  // namespace scrtidy
