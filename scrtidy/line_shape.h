#pragma once
// Where a line's text and its work copy lie. The text is the line without the blanks (code 32
// only) at its ends. The work copy is the text cut before its remark, the first ";" at the
// text's second character or later that stands outside double quotes (an odd number of them
// before it), with blanks removed at its end again. The work copy decides how a line is
// indented; it is never written.

#include <cstddef>
#include <string_view>

namespace scrtidy {

struct LineShape {
    std::size_t text = 0;     // where the text begins
    std::size_t textEnd = 0;  // where it ends: text == textEnd for a line of blanks only
    std::size_t workEnd = 0;  // where the work copy ends
};

// `line` is followed by kBlockSlack readable bytes (byte_blocks.h).
LineShape ShapeOf(std::string_view line);

}  // namespace scrtidy
