/*
 * Formats one archive entry as a line of a listing: sizes, method, ratio, date, time and name.
 * Each field before the name is padded or cut to a fixed width, so the columns line up from entry
 * to entry. The line is built in the caller's string, which can be reused for the next entry.
 */
#include "ziptools/entry_line.h"

#include <charconv>

#include "platform/dos/packed_time.h"

namespace ziptools {
namespace {

// Pads on the left; text that is too long keeps its first characters, so "12345678" at width 7
// becomes "1234567".
void AppendPadded(std::string& line, std::string_view text, char pad, std::size_t width) {
    if (text.size() < width) {
        line.append(width - text.size(), pad);
        line.append(text);
    } else {
        line.append(text.substr(0, width));
    }
}

// The result points into `buffer` and is good only while that lives. 24 characters are enough for
// any 64-bit value, which takes at most 20 with its sign.
std::string_view Decimal(std::int64_t value, char (&buffer)[24]) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

void AppendBlankPadded(std::string& line, std::int64_t value, std::size_t width) {
    char buffer[24];
    // Zero is shown as blanks: at width 7 it gives seven spaces and no digit.
    AppendPadded(line, value == 0 ? std::string_view(" ") : Decimal(value, buffer), ' ', width);
}

void AppendZeroPadded(std::string& line, int value, std::size_t width) {
    char buffer[24];
    AppendPadded(line, Decimal(value, buffer), '0', width);
}

}  // namespace

std::string BlankPadded(std::int64_t value, std::size_t width) {
    std::string text;
    AppendBlankPadded(text, value, width);
    return text;
}

std::string ZeroPadded(int value, std::size_t width) {
    std::string text;
    AppendZeroPadded(text, value, width);
    return text;
}

std::string_view MethodText(std::uint16_t method) {
    // Only the low byte counts, so 0x0108 reads as 8. Each text is ten characters long, which
    // keeps the columns after it in place.
    switch (method & 0xFF) {
        case 0:
            return " stored   ";
        case 1:
            return " shrunk   ";
        case 2:
            return " reduce  1";
        case 3:
            return " reduce  2";
        case 4:
            return " reduce  3";
        case 5:
            return " reduce  4";
        case 6:
            return " imploded ";
        case 8:
            return " A-Xtra   ";
        default:
            return " unknown  ";
    }
}

// The percentage saved, rounded by adding a half before the fraction is dropped: 250 from 1000
// gives 75.5, so 75. A size of 0 or less is divided as 1, which avoids a division by zero.
std::int64_t Ratio(std::int32_t compressed, std::int32_t uncompressed) {
    const double whole = uncompressed <= 0 ? 1.0 : static_cast<double>(uncompressed);
    return static_cast<std::int64_t>(100.0 * (1.0 - compressed / whole) + 0.5);
}

void FormatEntryLine(const LocalHeader& header, std::string_view name, std::string& line) {
    line.clear();
    AppendBlankPadded(line, header.compressedSize, 7);
    AppendBlankPadded(line, header.uncompressedSize, 7);
    line.append(MethodText(header.method));
    AppendBlankPadded(line, Ratio(header.compressedSize, header.uncompressedSize), 2);
    line.append("% ");
    AppendZeroPadded(line, dos::DateMonth(header.date), 2);
    line += '-';
    AppendZeroPadded(line, dos::DateDay(header.date), 2);
    line += '-';
    AppendZeroPadded(line, dos::DateYear(header.date), 4);
    line += ' ';
    AppendZeroPadded(line, dos::TimeHour(header.time), 2);
    line += ':';
    AppendZeroPadded(line, dos::TimeMinute(header.time), 2);
    line += ':';
    AppendZeroPadded(line, dos::TimeSecond(header.time), 2);
    line += ' ';
    // The name comes last and is cut at `kNameRoom` but not padded, so the line ends with it.
    line.append(name.substr(0, kNameRoom));
}

}  // namespace ziptools
