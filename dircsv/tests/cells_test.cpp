/*
 * Checks the converters between stored values and CSV cells for texts, codes and plain numbers.
 * Texts and codes are tried in both directions, numbers on reading only. The tables of refused
 * cells compare the whole message, so a change of its wording has to be made here too.
 */
#include <gtest/gtest.h>

#include "dircsv/code_cell.h"
#include "dircsv/text_cell.h"

namespace dircsv {
namespace {

TEST(TextCell, EveryByteBecomesOnePrintableCharacterAndComesBack) {
    // Starts at 1, so the test says nothing about NUL.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        const std::string cell = TextToCell(text);
        std::string back;
        std::string reason;
        // The capacity of 1 shows that the limit counts stored characters, not the bytes of the
        // cell. Byte 0x81 becomes the two bytes C3 BC and "=" becomes "'=", and both must still
        // fit.
        ASSERT_TRUE(CellToText(cell, 1, back, reason)) << byte << ": " << reason;
        EXPECT_EQ(back, text) << byte;
        // Spreadsheets can take a cell that starts with =, +, - or @ for a formula. The apostrophe
        // is guarded as well, or reading would strip one that belongs to the text.
        const bool guarded = std::string_view("=+-@'").find(text[0]) != std::string_view::npos;
        EXPECT_EQ(cell[0] == '\'', guarded) << byte;
        if (!guarded) {
            // Without the cast, a lead byte such as 0xE2 would be negative where char is signed,
            // and the comparison would fail.
            EXPECT_GE(static_cast<unsigned char>(cell[0]), 0x20) << byte;
            EXPECT_NE(cell[0], 0x7F) << byte;
        }
    }
    // Control bytes come out as the pictures CP437 has for them: 01 as U+263A, 0D as U+266A, 7F as
    // U+2302. The letter 81 is U+00FC.
    EXPECT_EQ(TextToCell("\x01\x0D\x7F\x81"), "\xE2\x98\xBA\xE2\x99\xAA\xE2\x8C\x82\xC3\xBC");
}

// Only the first character decides: "a=b" stays as it is, and "'quoted" gets a second apostrophe.
TEST(TextCell, FormulaLikeTextsGetAnApostropheThatReadingRemoves) {
    const struct {
        std::string text, cell;
    } cases[] = {
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+1 212 555", "'+1 212 555"},
        {"-5", "'-5"},
        {"@home", "'@home"},
        {"'quoted", "''quoted"},
        {"a=b", "a=b"},
        {"", ""},
        {"0101", "0101"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToCell(c.text), c.cell) << c.text;
        std::string back;
        std::string reason;
        ASSERT_TRUE(CellToText(c.cell, 24, back, reason)) << c.cell;
        EXPECT_EQ(back, c.text);
    }
    std::string back;
    std::string reason;
    // The apostrophe goes before the length is checked, so a cell of 25 characters fits a field of
    // 24.
    ASSERT_TRUE(CellToText("'" + std::string(24, 'x'), 24, back, reason));
    EXPECT_EQ(back, std::string(24, 'x'));
    // Reading removes a leading apostrophe before any text, not just before the characters that
    // writing guards.
    ASSERT_TRUE(CellToText("'plain", 24, back, reason));
    EXPECT_EQ(back, "plain");
}

TEST(TextCell, RefusesWhatTheFieldCannotHold) {
    // The second case is three characters in six bytes and is refused for the three. A raw tab is
    // refused although byte 9 can be stored, since TextToCell writes that byte as a printable
    // character. Tab and line feed appear in the message by number alone, which keeps it on one
    // line.
    const struct {
        std::string cell;
        std::size_t capacity;
        std::string reason;
    } cases[] = {
        {std::string(25, 'N'), 24, "too long: the field holds 24 characters"},
        {"\xC3\xBC\xC3\xBC\xC3\xBC", 2, "too long: the field holds 2 characters"},
        {"5 \xE2\x82\xAC", 24, "the character \"\xE2\x82\xAC\" (U+20AC) has no CP437 form"},
        {"tab\there", 24, "the character U+0009 has no CP437 form"},
        {"line\nend", 24, "the character U+000A has no CP437 form"},
        {"bad \xFF byte", 24, "not UTF-8 text"},
    };
    for (const auto& c : cases) {
        std::string bytes;
        std::string reason;
        EXPECT_FALSE(CellToText(c.cell, c.capacity, bytes, reason)) << c.cell;
        EXPECT_EQ(reason, c.reason);
    }
}

// A code without a name is written as "?" and its number, so that even a stray stored value
// survives an export and an import.
TEST(CodeCell, WritesTheNamesAndANumberForACodeWithout) {
    EXPECT_EQ(CodeToCell(BaudCodes(), 4), "9600");
    EXPECT_EQ(CodeToCell(BaudCodes(), 8), "115200");
    EXPECT_EQ(CodeToCell(BaudCodes(), 9), "?9");
    EXPECT_EQ(CodeToCell(BaudCodes(), -32768), "?-32768");
    EXPECT_EQ(CodeToCell(ParityCodes(), 0), "NONE");
    EXPECT_EQ(CodeToCell(ParityCodes(), 200), "?200");
    EXPECT_EQ(CodeToCell(DuplexCodes(), 1), "HALF");
    EXPECT_EQ(CodeToCell(PortCodes(), 2), "COM2");
    EXPECT_EQ(CodeToCell(ProtocolCodes(), 5), "YMODEM");
    EXPECT_EQ(CodeToCell(ProtocolCodes(), 14), "external protocol 1");
    EXPECT_EQ(CodeToCell(TerminalCodes(), 2), "VT100");
    EXPECT_EQ(CodeToCell(TerminalCodes(), 33), "?33");
    EXPECT_EQ(CodeToCell(ModeCodes(), 1), "DIRECT");
}

TEST(CodeCell, ReadsNamesMenuTextsAndNumbersInAnyCase) {
    // Some codes have several spellings: "modem7" and "MODEM 7" both give 1, "ADD 31" and "adm 31"
    // both give 22. Blanks around a name are ignored, and "?" takes a number directly.
    const struct {
        const CodeTable& table;
        std::string cell;
        int code;
    } cases[] = {
        {BaudCodes(), "300", 0},
        {BaudCodes(), " 115200 ", 8},
        {BaudCodes(), "?-1", -1},
        {BaudCodes(), "?32767", 32767},
        {ParityCodes(), "space", 4},
        {ParityCodes(), "?255", 255},
        {DuplexCodes(), "Half", 1},
        {PortCodes(), "com8", 8},
        {PortCodes(), "DEFAULT", 0},
        {ProtocolCodes(), "NONE", 0},
        {ProtocolCodes(), "modem7", 1},
        {ProtocolCodes(), "MODEM 7", 1},
        {ProtocolCodes(), "EXT 2", 15},
        {ProtocolCodes(), "External Protocol 3", 16},
        {ProtocolCodes(), "raw ascii", 18},
        {TerminalCodes(), "VT 100", 2},
        {TerminalCodes(), "vt52", 1},
        {TerminalCodes(), "ADD 31", 22},
        {TerminalCodes(), "adm 31", 22},
        {TerminalCodes(), "3270/950", 24},
        {TerminalCodes(), "?4", 4},
        {ModeCodes(), "direct", 1},
    };
    for (const auto& c : cases) {
        // No case expects -99, so a reader that succeeds without setting the code is caught.
        int code = -99;
        std::string reason;
        EXPECT_TRUE(CellToCode(c.table, c.cell, code, reason)) << c.cell << ": " << reason;
        EXPECT_EQ(code, c.code) << c.cell;
    }
}

TEST(CodeCell, RefusesUnknownNamesAndNumbersOutOfTheStoredRange) {
    // The range after "?" depends on the table: signed 16 bits for the baud rate, one unsigned
    // byte for the parity. "?32768" and "?256" are each one past the end.
    const struct {
        const CodeTable& table;
        std::string cell, reason;
    } cases[] = {
        {BaudCodes(), "fast", "unknown name \"fast\""},
        {BaudCodes(), "?32768", "out of range: 32768 (-32768 to 32767)"},
        {ParityCodes(), "?256", "out of range: 256 (0 to 255)"},
        {ParityCodes(), "?-1", "out of range: -1 (0 to 255)"},
        {TerminalCodes(), "VT 999", "unknown name \"VT 999\""},
        {TerminalCodes(), "?x", "not a number: \"x\""},
        {ModeCodes(), "?", "not a number: \"\""},
    };
    for (const auto& c : cases) {
        int code = 0;
        std::string reason;
        EXPECT_FALSE(CellToCode(c.table, c.cell, code, reason)) << c.cell;
        EXPECT_EQ(reason, c.reason);
    }
}

TEST(NumberCell, TakesWholeNumbersOfTheRangeOnly) {
    int number = 0;
    std::string reason;
    EXPECT_TRUE(CellToNumber(" -32768", -32768, 32767, number, reason));
    EXPECT_EQ(number, -32768);
    // The value is too large for 64 bits, yet it must count as out of range and not as no number,
    // and the message must repeat its digits.
    EXPECT_FALSE(CellToNumber("99999999999999999999", 0, 255, number, reason));
    EXPECT_EQ(reason, "out of range: 99999999999999999999 (0 to 255)");
    EXPECT_FALSE(CellToNumber("12x", 0, 255, number, reason));
    EXPECT_EQ(reason, "not a number: \"12x\"");
    // A plus sign and a decimal point are refused even though the value is whole and in range.
    EXPECT_FALSE(CellToNumber("+7", 0, 255, number, reason));
    EXPECT_FALSE(CellToNumber("7.0", 0, 255, number, reason));
}

}  // namespace
}  // namespace dircsv
