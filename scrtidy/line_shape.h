#pragma once
// Where a line's text and its work copy lie. The text is the line without the blanks (code 32
// only) at its ends. The work copy is the text cut before its remark, the first ";" at the
// text's second character or later that stands outside double quotes (an odd number of them
// before it), with blanks removed at its end again. The work copy decides how a line is
// indented; it is never written.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scrtidy/block_marks.h"

namespace scrtidy {

struct LineShape {
    std::size_t text = 0;     // where the text begins
    std::size_t textEnd = 0;  // where it ends: text == textEnd for a line of blanks only
    std::size_t workEnd = 0;  // where the work copy ends
};

inline std::uint64_t FirstBits64(std::size_t count) {
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

inline std::size_t LastBit(std::uint64_t bits) {
    return 63 - static_cast<std::size_t>(std::countl_zero(bits));
}

// Where the work copy of a line whose text ends at `textEnd` ends, given the ";" after its first
// character and the characters that are not blanks.
std::size_t ShortWorkEnd(const MarksFrom& marks, std::uint64_t semicolons, std::uint64_t others,
                         std::size_t textEnd);

// A line of fewer than 64 characters, by the marks of the 64 bytes from its start on.
inline LineShape ShortShape(const MarksFrom& marks, std::size_t size) {
    const std::uint64_t inLine = FirstBits64(size);
    const std::uint64_t others = ~marks.Get(&BlockMarks::blanks) & inLine;
    if (others == 0) {
        return {size, size, size};
    }
    const auto text = static_cast<std::size_t>(std::countr_zero(others));
    const std::size_t textEnd = LastBit(others) + 1;
    const std::uint64_t semicolons =
        marks.Get(&BlockMarks::semicolons) & inLine & ~FirstBits64(text + 1);
    return {text, textEnd,
            semicolons == 0 ? textEnd : ShortWorkEnd(marks, semicolons, others, textEnd)};
}
// Any line.
LineShape LongShape(std::string_view line);

}  // namespace scrtidy
