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
    // bytes) by its first token. Returns false for a comment line written flush left, which
    // leaves the indent alone.
    bool LookUp(std::string_view work, Adjustments& adjustments) const {
        return candidates_[static_cast<unsigned char>(work.front())][0] == 0 ||
               LookUpToken(work, adjustments);
    }

  private:
    struct Keyword {
        WordKey key;
        Adjustments adjustments;
        bool flush = false;
    };

    void Add(std::string_view word, const BlockTable& table);
    bool LookUpToken(std::string_view work, Adjustments& adjustments) const;

    // No more keywords begin with the same character.
    static constexpr std::size_t kCandidates = 4;

    std::array<Keyword, 3 * kBlockRows> keywords_{};
    std::size_t count_ = 0;
    // By a line's first character (in either case), 1 + the places in `keywords_` of the
    // keywords that begin with it, then 0: most lines begin with none.
    std::array<std::array<std::uint8_t, kCandidates + 1>, 256> candidates_{};
};

}  // namespace scrtidy
