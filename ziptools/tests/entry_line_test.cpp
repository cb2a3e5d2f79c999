/*
 * Checks the text line that describes one archive entry, first its parts and then the whole.
 * Padded numbers, method names and the ratio are tested alone; FormatEntryLine is then shown
 * putting such fields into fixed columns, counted from 0: sizes at 0 and 7, method at 14, ratio at
 * 24, date at 28, name at 48. The expected strings pin every blank, so a change in one field's
 * width breaks the whole-line tests too.
 */
#include "ziptools/entry_line.h"

#include <gtest/gtest.h>

#include "platform/dos/packed_time.h"

namespace ziptools {
namespace {

// A value too long for its field loses its last characters: 12345678 in 7 columns gives 1234567,
// and a ratio of 100 in 2 columns gives 10.
TEST(NumberForms, BlankPaddedShowsZeroAsABlankAndKeepsTheFieldWidth) {
    struct Case {
        std::int64_t value;
        std::size_t width;
        const char* text;
    };
    const Case cases[] = {
        {0, 7, "       "},       {5, 7, "      5"},        {-1, 7, "     -1"},
        {1234567, 7, "1234567"}, {12345678, 7, "1234567"}, {-2147483632, 7, "-214748"},
        {-4, 2, "-4"},           {100, 2, "10"},           {0, 2, "  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlankPadded(c.value, c.width), c.text) << c.value;
    }
}

TEST(NumberForms, ZeroPaddedFillsWithZerosAndKeepsTheFieldWidth) {
    EXPECT_EQ(ZeroPadded(3, 2), "03");
    EXPECT_EQ(ZeroPadded(0, 2), "00");
    EXPECT_EQ(ZeroPadded(13, 2), "13");
    EXPECT_EQ(ZeroPadded(1992, 4), "1992");
    EXPECT_EQ(ZeroPadded(123, 2), "12");
}

// The high byte is ignored: 0x0102 reads as 2 and 256 as 0.
TEST(MethodText, ByTheLowByteOfTheMethod) {
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0, " stored   "},      {1, " shrunk   "},      {2, " reduce  1"},   {3, " reduce  2"},
        {4, " reduce  3"},      {5, " reduce  4"},      {6, " imploded "},   {7, " unknown  "},
        {8, " A-Xtra   "},      {9, " unknown  "},      {255, " unknown  "}, {256, " stored   "},
        {0x0102, " reduce  1"}, {0x0108, " A-Xtra   "},
    };
    for (const auto& [method, text] : cases) {
        EXPECT_EQ(MethodText(method), text) << method;
        EXPECT_EQ(MethodText(method).size(), 10u);
    }
}

// The values fit 100 - 100 * compressed / original + 0.5, cut toward zero: 1 of 3 gives 67.17 and
// so 67, 3 of 0 gives -199.5 and so -199.
TEST(Ratio, RoundsTheSavingAndCountsAnEmptyOriginalAsOneByte) {
    EXPECT_EQ(Ratio(105, 100), -4);  // -4.5 truncates toward zero
    EXPECT_EQ(Ratio(50, 50), 0);
    EXPECT_EQ(Ratio(25, 100), 75);
    EXPECT_EQ(Ratio(1, 3), 67);
    EXPECT_EQ(Ratio(0, 0), 100);
    EXPECT_EQ(Ratio(0, -5), 100);
    EXPECT_EQ(Ratio(3, 0), -199);
}

LocalHeader Header(std::int32_t compressed, std::int32_t uncompressed, std::uint16_t method) {
    LocalHeader header;
    header.compressedSize = compressed;
    header.uncompressedSize = uncompressed;
    header.method = method;
    header.date = dos::PackDate(1992, 3, 15);
    header.time = dos::PackTime(14, 30, 8);
    return header;
}

TEST(FormatEntryLine, PutsEveryFieldInItsColumns) {
    struct Case {
        LocalHeader header;
        const char* line;
    };
    const Case cases[] = {
        {Header(0, 0, 0), "               stored   10% 03-15-1992 14:30:08 EMPTY.TXT"},
        {Header(50, 50, 0), "     50     50 stored     % 03-15-1992 14:30:08 EMPTY.TXT"},
        {Header(105, 100, 6), "    105    100 imploded -4% 03-15-1992 14:30:08 EMPTY.TXT"},
        {Header(2480, 10110, 8), "   2480  10110 A-Xtra   75% 03-15-1992 14:30:08 EMPTY.TXT"},
    };
    // One string serves every case, so FormatEntryLine must replace what the line held before.
    std::string line;
    for (const Case& c : cases) {
        FormatEntryLine(c.header, "EMPTY.TXT", line);
        EXPECT_EQ(line, c.line);
    }
}

TEST(FormatEntryLine, ShowsDateFieldsWithoutRangeChecks) {
    LocalHeader header;
    // Year 1980 + 127, month 13, day 31; the time below holds seconds in steps of two, so 31 shows
    // as 62.
    header.date = static_cast<std::uint16_t>(127 << 9 | 13 << 5 | 31);
    header.time = static_cast<std::uint16_t>(31 << 11 | 63 << 5 | 31);
    std::string line;
    FormatEntryLine(header, "X", line);
    EXPECT_EQ(line.substr(28, 19), "13-31-2107 31:63:62");
}

TEST(FormatEntryLine, StopsAtColumn255) {
    std::string name(250, 'n');
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Cycling letters would show up a shifted name, and 255 - 48 leaves 207 of its 250 bytes.
        name[i] = static_cast<char>('a' + i % 26);
    }
    std::string line;
    FormatEntryLine(Header(1, 1, 0), name, line);
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.substr(48), name.substr(0, 207));
}

TEST(FormatEntryLine, KeepsNameBytesAsStored) {
    std::string line;
    // The explicit length of 12 carries the zero byte and the X after it, which a plain literal
    // would lose.
    FormatEntryLine(Header(1, 1, 0), std::string("DIR/\x8E\xE1.TXT\0X", 12), line);
    EXPECT_EQ(line.substr(48), std::string("DIR/\x8E\xE1.TXT\0X", 12));
}

}  // namespace
}  // namespace ziptools
