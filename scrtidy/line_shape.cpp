#include "scrtidy/line_shape.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "scrtidy/byte_blocks.h"

namespace scrtidy {
namespace {

// Lines up to this length, most of them, are looked at through one bit set of their bytes.
constexpr std::size_t kShortLine = 64;

std::uint64_t FirstBits64(std::size_t count) {
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Bit i is set where line[i] is `c`, for a line of at most kShortLine bytes.
std::uint64_t BitsOf(std::string_view line, char c) {
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at < line.size(); at += 16) {
        bits |= std::uint64_t{Matches(line.data() + at, c)} << at;
    }
    return bits & FirstBits64(line.size());
}

std::size_t LastBit(std::uint64_t bits) {
    return 63 - static_cast<std::size_t>(std::countl_zero(bits));
}

LineShape ShortShape(std::string_view line) {
    const std::uint64_t others = ~BitsOf(line, ' ') & FirstBits64(line.size());
    if (others == 0) {
        return {line.size(), line.size(), line.size()};
    }
    const auto text = static_cast<std::size_t>(std::countr_zero(others));
    const std::size_t textEnd = LastBit(others) + 1;
    LineShape shape{text, textEnd, textEnd};
    const std::uint64_t semicolons = BitsOf(line, ';') & ~FirstBits64(text + 1);
    if (semicolons == 0) {
        return shape;
    }
    const std::uint64_t quotes = BitsOf(line, '"');
    for (std::uint64_t left = semicolons; left != 0; left &= left - 1) {
        const std::uint64_t before = FirstBits64(static_cast<std::size_t>(std::countr_zero(left)));
        if (std::popcount(quotes & before) % 2 == 0) {
            shape.workEnd = LastBit(others & before) + 1;
            break;
        }
    }
    return shape;
}

// The number of blanks at the head of `line`, counted in blocks of 16.
std::size_t LeadingBlanks(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); at += 16) {
        const unsigned others = ~Matches(line.data() + at, ' ') & 0xFFFF;
        if (others != 0) {
            return std::min(at + static_cast<std::size_t>(std::countr_zero(others)), line.size());
        }
    }
    return line.size();
}

std::size_t WithoutEndBlanks(std::string_view text, std::size_t end) {
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    return end;
}

// Where the remark of `text` begins, or the text's length when there is none. Reads the text in
// blocks of 16.
std::size_t RemarkStart(std::string_view text) {
    const char* bytes = text.data();
    std::size_t quotes = 0;
    std::size_t counted = 0;  // the quotes before here are in `quotes`
    for (std::size_t at = 0; at < text.size(); at += 16) {
        const unsigned inText = FirstBits(std::min<std::size_t>(text.size() - at, 16));
        unsigned semicolons = Matches(bytes + at, ';') & inText & (at == 0 ? ~1u : ~0u);
        for (; semicolons != 0; semicolons &= semicolons - 1) {
            const std::size_t semicolon =
                at + static_cast<std::size_t>(std::countr_zero(semicolons));
            quotes += static_cast<std::size_t>(std::count(bytes + counted, bytes + semicolon, '"'));
            counted = semicolon;
            if (quotes % 2 == 0) {
                return semicolon;
            }
        }
    }
    return text.size();
}

LineShape LongShape(std::string_view line) {
    const std::size_t text = LeadingBlanks(line);
    const std::size_t textEnd = WithoutEndBlanks(line, line.size());
    if (text == line.size()) {
        return {text, text, text};
    }
    const std::size_t remark = text + RemarkStart(line.substr(text, textEnd - text));
    return {text, textEnd, WithoutEndBlanks(line, remark)};
}

}  // namespace

LineShape ShapeOf(std::string_view line) {
    return line.size() <= kShortLine ? ShortShape(line) : LongShape(line);
}

}  // namespace scrtidy
