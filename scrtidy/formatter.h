#pragma once
// Formats a script line by line: indentation by the block keywords, label lines, the
// ";SCRTIDY-" and ";SCRTIDY+" directives and the letter case of words.

#include <array>
#include <string_view>

#include "scrtidy/line_reader.h"
#include "scrtidy/settings.h"
#include "scrtidy/token_pass.h"

namespace scrtidy {

// The block keywords, compared with the first token of a line in capitals. Row 0 is the comment
// line (";"), which is written flush left while comments are; an empty entry matches nothing.
struct BlockRow {
    std::string_view opener;
    std::string_view middle;
    std::string_view closer;
    int width = 0;
};
constexpr std::size_t kBlockRows = 5;
using BlockTable = std::array<BlockRow, kBlockRows>;

BlockTable MakeBlockTable(const RunSettings& settings);

// No line is indented so far that its text would reach past this column.
constexpr int kRightBound = 240;
// The longest line that the formatter writes.
constexpr std::size_t kLongestFormatted = kRightBound + kLongestLine;

class Formatter {
  public:
    explicit Formatter(const RunSettings& settings);

    // Formats one line as read (without its line end) into `out`, which has room for
    // kLongestFormatted characters, and returns the length of the line with its new indent.
    std::size_t FormatInto(std::string_view raw, char* out);
    // The same into a buffer of the formatter's own; the result stays valid until the next call.
    std::string_view Format(std::string_view raw);

  private:
    struct Adjustments {
        int outdent = 0;
        int before = 0;
        int after = 0;
    };

    // Returns false for a comment line written flush left, which leaves the indent alone.
    bool LookUpBlock(std::string_view firstToken, Adjustments& adjustments) const;
    int Indent(std::size_t workLength, Adjustments adjustments);
    std::size_t FormatLabel(std::string_view text, std::size_t workLength, char* out);

    BlockTable blocks_;
    // The first characters of the block keywords: most lines begin with none of them.
    std::array<bool, 256> blockStarts_{};
    bool labelsFlush_;
    int baseIndent_;
    LetterCase labelCase_;
    WordCases cases_;
    bool recase_;
    int indent_;
    bool formatting_ = true;
    std::array<char, kLongestFormatted> line_{};
};

}  // namespace scrtidy
