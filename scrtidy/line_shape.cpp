/*
 * Finds where a line's text and work copy lie, on two paths. LongShape scans the bytes of a line
 * of any length, while ShortWorkEnd finishes what ShortShape began from the bit marks of a line
 * under 64 characters. Both must give the same ends for the same line.
 */
#include "scrtidy/line_shape.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "scrtidy/byte_blocks.h"

namespace scrtidy {
namespace {

// The number of blanks at the head of `line`, counted in blocks of 16.
std::size_t LeadingBlanks(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); at += 16) {
        const unsigned others = ~Matches(line.data() + at, ' ') & 0xFFFF;
        if (others != 0) {
            // The last block can reach past the line, so a nonblank found there is cut back to the
            // line's size.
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
            // Counting resumes at the last semicolon, so no quote is counted twice. In `a ";" ;b`
            // the semicolon at 3 has one quote before it and is passed over; the one at 6 has two
            // and is returned.
            quotes += static_cast<std::size_t>(std::count(bytes + counted, bytes + semicolon, '"'));
            counted = semicolon;
            if (quotes % 2 == 0) {
                return semicolon;
            }
        }
    }
    return text.size();
}

}  // namespace

std::size_t ShortWorkEnd(const MarksFrom& marks, std::uint64_t semicolons, std::uint64_t others,
                         std::size_t textEnd) {
    const std::uint64_t quotes = marks.Get(&BlockMarks::quotes);
    for (; semicolons != 0; semicolons &= semicolons - 1) {
        const std::uint64_t before =
            FirstBits64(static_cast<std::size_t>(std::countr_zero(semicolons)));
        if (std::popcount(quotes & before) % 2 == 0) {
            // The text's first character lies before every semicolon given, so a bit is set here
            // and blanks before the remark drop out.
            return LastBit(others & before) + 1;
        }
    }
    return textEnd;
}

LineShape LongShape(std::string_view line) {
    const std::size_t text = LeadingBlanks(line);
    const std::size_t textEnd = WithoutEndBlanks(line, line.size());
    // With blanks only, textEnd is 0 and would lie before the text; the size is given three times
    // instead, as in ShortShape.
    if (text == line.size()) {
        return {text, text, text};
    }
    const std::size_t remark = text + RemarkStart(line.substr(text, textEnd - text));
    return {text, textEnd, WithoutEndBlanks(line, remark)};
}

}  // namespace scrtidy
