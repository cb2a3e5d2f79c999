#include "scrtidy/block_keywords.h"

#include <algorithm>

#include "scrtidy/characters.h"

namespace scrtidy {
namespace {

// Whether `key` is the first token of `work`, whose first eight characters in capitals are
// `head`: its characters begin the work copy and a separator or the copy's end follows them,
// or, for the ";" of a comment line, anything.
bool IsFirstToken(std::string_view work, Lanes head, const WordKey& key) {
    const std::size_t length = key.length;
    if (work.size() < length || ((head ^ key.low) & FirstBytes(length)) != 0) {
        return false;
    }
    if (length > 8 && (Capitals(Load8(work.data() + 8)) & FirstBytes(length - 8)) != key.high) {
        return false;
    }
    return length == work.size() || work.front() == ';' || Is(work[length], kSeparator);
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
    const auto place = static_cast<std::uint8_t>(count_);
    const auto add = [this, place](char first) {
        auto& candidates = candidates_[static_cast<unsigned char>(first)];
        *std::find(candidates.begin(), candidates.end(), 0) = place;
    };
    add(word.front());
    if (LowerLetter(word.front()) != word.front()) {
        add(LowerLetter(word.front()));
    }
}

bool BlockKeywords::LookUpToken(std::string_view work, Adjustments& adjustments) const {
    const Lanes head = Capitals(Load8(work.data()));
    for (const std::uint8_t place : candidates_[static_cast<unsigned char>(work.front())]) {
        if (place == 0) {
            break;
        }
        const Keyword& keyword = keywords_[place - 1];
        if (IsFirstToken(work, head, keyword.key)) {
            adjustments = keyword.adjustments;
            return !keyword.flush;
        }
    }
    return true;
}

}  // namespace scrtidy
