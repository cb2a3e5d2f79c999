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

#include "scrtidy/byte_blocks.h"

namespace scrtidy {

struct LineShape {
    std::size_t text = 0;     // where the text begins
    std::size_t textEnd = 0;  // where it ends: text == textEnd for a line of blanks only
    std::size_t workEnd = 0;  // where the work copy ends
};

// Lines up to this length, most of them, are looked at through one bit set of their bytes.
constexpr std::size_t kShortLine = 64;

inline std::uint64_t FirstBits64(std::size_t count) {
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

inline std::size_t LastBit(std::uint64_t bits) {
    return 63 - static_cast<std::size_t>(std::countl_zero(bits));
}

// The work copy's end in a short line where `semicolons` marks the ";" after the text's first
// character and `others` the characters that are not blanks.
std::size_t ShortWorkEnd(std::string_view line, std::uint64_t semicolons, std::uint64_t others,
                         std::size_t textEnd);
LineShape LongShape(std::string_view line);

// `line` is followed by kBlockSlack readable bytes (byte_blocks.h).
inline LineShape ShapeOf(std::string_view line) {
    if (line.size() > kShortLine) {
        return LongShape(line);
    }
    std::uint64_t blanks = 0;
    std::uint64_t semicolons = 0;
    for (std::size_t at = 0; at < line.size(); at += 16) {
        blanks |= std::uint64_t{Matches(line.data() + at, ' ')} << at;
        semicolons |= std::uint64_t{Matches(line.data() + at, ';')} << at;
    }
    const std::uint64_t others = ~blanks & FirstBits64(line.size());
    if (others == 0) {
        return {line.size(), line.size(), line.size()};
    }
    const auto text = static_cast<std::size_t>(std::countr_zero(others));
    const std::size_t textEnd = LastBit(others) + 1;
    semicolons &= FirstBits64(line.size()) & ~FirstBits64(text + 1);
    return {text, textEnd,
            semicolons == 0 ? textEnd : ShortWorkEnd(line, semicolons, others, textEnd)};
}

}  // namespace scrtidy
