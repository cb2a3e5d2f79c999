#pragma once
// Formats a script line by line: indentation by the block keywords, label lines, the
// ";SCRTIDY-" and ";SCRTIDY+" directives and the letter case of words.

#include <array>
#include <string_view>

#include "scrtidy/block_keywords.h"
#include "scrtidy/byte_blocks.h"
#include "scrtidy/indent_transfer.h"
#include "scrtidy/line_reader.h"
#include "scrtidy/line_shape.h"
#include "scrtidy/settings.h"
#include "scrtidy/token_pass.h"

namespace scrtidy {

// Lines shorter than this, most of them, are looked at through the marks of their bytes.
constexpr std::size_t kShortLine = 64;
// The longest line that the formatter writes.
constexpr std::size_t kLongestFormatted = kRightBound + kLongestLine;

class Formatter {
  public:
    explicit Formatter(const RunSettings& settings);

    // Formats one line as read (without its line end, at most kLongestLine characters, and
    // followed by kBlockSlack readable bytes) into `out`, which has room for kLongestFormatted
    // characters and kBlockSlack more, and returns the length of the line with its new indent.
    std::size_t FormatInto(std::string_view raw, char* out);
    // The same with the marks of the 64 bytes from the line's start on for a line shorter than
    // kShortLine characters (block_marks.h), or null.
    std::size_t FormatInto(std::string_view raw, const MarksFrom* marks, char* out);
    // The same for any line of at most kLongestLine characters, into a buffer of the
    // formatter's own; the result stays valid until the next call.
    std::string_view Format(std::string_view raw);

    // The same, and sets `effect` to what the line does to the state carried from line to
    // line, whatever that state is.
    std::size_t FormatInto(std::string_view raw, const MarksFrom* marks, char* out,
                           LineEffect& effect);
    FormatState State() const { return {indent_, formatting_}; }
    void SetState(FormatState state) {
        indent_ = state.indent;
        formatting_ = state.formatting;
    }

  private:
    // `marks` are those of a line shorter than kShortLine characters, or null.
    bool Indented(std::string_view work, bool label, const MarksFrom* marks, std::size_t text,
                  Adjustments& adjustments) const;
    std::size_t FormatMarked(std::string_view raw, const MarksFrom* marks, char* out,
                             LineEffect* effect);
    std::size_t FormatShaped(std::string_view raw, const LineShape& shape, const MarksFrom* marks,
                             char* out, LineEffect* effect);

    BlockKeywords blocks_;
    bool labelsFlush_;
    int baseIndent_;
    LetterCase labelCase_;
    WordCaser caser_;
    bool recase_;
    int indent_;
    bool formatting_ = true;
    std::array<char, kLongestLine + kBlockSlack> raw_{};
    std::array<char, kLongestFormatted + kBlockSlack> line_{};
};

}  // namespace scrtidy
