/*
 * Checks the mapping of code page 437 bytes to Unicode, back again for typed characters, and down
 * to ASCII. The two directions are not mirror images: the glyph at 01 can be shown but does not
 * convert back.
 */
#include "platform/pc/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace pc {
namespace {

TEST(Cp437, GlyphsTheProgramsDraw) {
    const std::pair<uint8_t, char32_t> cases[] = {
        {0x10, U'\u25BA'}, {0x18, U'\u2191'}, {0x19, U'\u2193'}, {0xFA, U'\u00B7'},
        {0xB0, U'\u2591'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xB5, U'\u2561'},
        {0xC6, U'\u255E'}, {0xC7, U'\u255F'}, {0xB6, U'\u2562'}, {0xC4, U'\u2500'},
        {0x7F, U'\u2302'}, {0x00, U' '},      {'A', U'A'},       {0xFF, U'\u00A0'},
    };
    for (const auto& [byte, code] : cases) {
        EXPECT_EQ(Cp437ToUnicode(byte), code) << int(byte);
    }
}

TEST(Cp437, EveryCharacterHasItsOwnGlyph) {
    std::set<char32_t> seen;
    // Byte 0 is left out because it maps to a space, as 0x20 does, and the set would refuse the
    // second one.
    for (int b = 1; b < 256; ++b) {
        EXPECT_TRUE(seen.insert(Cp437ToUnicode(static_cast<uint8_t>(b))).second) << b;
    }
}

TEST(Cp437, TypedCharactersComeBackAsTheirByte) {
    for (int b = 0x20; b < 256; ++b) {
        if (b == 0x7F) {
            continue;
        }
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b);
    }
    EXPECT_EQ(UnicodeToCp437(U'\u263A'), std::nullopt);  // shown at 01, not typed
    EXPECT_EQ(UnicodeToCp437(U'\u4E2D'), std::nullopt);
}

TEST(Cp437, AsciiStandIns) {
    // Double-line box pieces fall back to +, - and |, and the accented e at 0x82 to its bare
    // letter.
    EXPECT_EQ(Cp437ToAscii(0xC9), '+');
    EXPECT_EQ(Cp437ToAscii(0xCD), '-');
    EXPECT_EQ(Cp437ToAscii(0xBA), '|');
    EXPECT_EQ(Cp437ToAscii(0xB0), '#');
    EXPECT_EQ(Cp437ToAscii(0x82), 'e');
    EXPECT_EQ(Cp437ToAscii('q'), 'q');
}

}  // namespace
}  // namespace pc
