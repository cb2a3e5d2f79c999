#pragma once
// The block keywords that indent a script, found as the first token of a line.

#include <array>
#include <cstdint>
#include <string_view>

#include "scrtidy/settings.h"
#include "scrtidy/word_key.h"

namespace scrtidy {

// The block keywords, compared with the first token of a line in capitals: within the rows in
// order, the opener, the middle keyword and the closer, the first equal one decides. Row 0 is
// the comment line (";"), which is written flush left while comments are; an empty entry
// matches nothing.
struct BlockRow {
    std::string_view opener;
    std::string_view middle;
    std::string_view closer;
    int width = 0;
};
constexpr std::size_t kBlockRows = 5;
using BlockTable = std::array<BlockRow, kBlockRows>;

BlockTable MakeBlockTable(const RunSettings& settings);

// What a line's first token does to the indent.
struct Adjustments {
    int outdent = 0;  // the line itself only
    int before = 0;   // from this line on
    int after = 0;    // from the next line on
};

class BlockKeywords {
  public:
    explicit BlockKeywords(const BlockTable& table);

    // Sets `adjustments` for the work copy `work` (not empty, followed by kBlockSlack readable
    // bytes) by its first token, of `tokenLength` characters. Returns false for a comment line
    // written flush left, which leaves the indent alone.
    bool LookUp(std::string_view work, std::size_t tokenLength, Adjustments& adjustments) const {
        if (tokenLength > kLongestKeyword) {
            return true;
        }
        const std::uint8_t place = places_[static_cast<unsigned char>(work.front())][tokenLength];
        return place == 0 || ApplyKeyword(work, keywords_[place - 1], adjustments);
    }

    // The length of the first token of `work`: the ";" of a comment line, or the characters up
    // to the first separator after the first.
    static std::size_t FirstTokenLength(std::string_view work);

  private:
    // No keyword is longer.
    static constexpr std::size_t kLongestKeyword = 9;

    struct Keyword {
        WordKey key;
        Adjustments adjustments;
        bool flush = false;
    };

    void Add(std::string_view word, const BlockTable& table);
    static bool ApplyKeyword(std::string_view work, const Keyword& keyword,
                             Adjustments& adjustments) {
        const WordKey& key = keyword.key;
        if ((Capitals(Load8(work.data())) & FirstBytes(key.length)) != key.low) {
            return true;
        }
        if (key.length > 8 &&
            (Capitals(Load8(work.data() + 8)) & FirstBytes(key.length - 8)) != key.high) {
            return true;
        }
        adjustments = keyword.adjustments;
        return !keyword.flush;
    }

    std::array<Keyword, 3 * kBlockRows> keywords_{};
    std::size_t count_ = 0;
    // By a line's first character (in either case) and the length of its first token, 1 + the
    // place in `keywords_` of the keyword of that first character and length, or 0: no two
    // keywords share both.
    std::array<std::array<std::uint8_t, kLongestKeyword + 1>, 256> places_{};
};

}  // namespace scrtidy
