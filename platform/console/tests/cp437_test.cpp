/*
 * Checks the CP437 tables in both directions, from byte to UTF-8 glyph and from typed UTF-8 back
 * to bytes.
 */
#include "platform/console/cp437.h"

#include <gtest/gtest.h>

namespace console {
namespace {

std::string Utf8Of(unsigned char byte) {
    std::string out;
    AppendUtf8(out, Cp437Glyph(byte));
    return out;
}

TEST(Cp437, EveryPrintableByteSurvivesTheTripToUtf8AndBack) {
    // Byte 0 is left out: its glyph is a blank, which comes back as 32.
    for (int byte = 1; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        EXPECT_EQ(Utf8ToCp437(Utf8Of(b)), std::string(1, static_cast<char>(b))) << byte;
    }
}

TEST(Cp437, KnownGlyphs) {
    EXPECT_EQ(Utf8Of(196), "\u2500");  // the rule line of reports
    EXPECT_EQ(Utf8Of(0x82), "\u00e9");
    EXPECT_EQ(Utf8Of(0xFB), "\u221a");
    EXPECT_EQ(Utf8Of(0x01), "\u263a");
    EXPECT_EQ(Utf8Of('A'), "A");
    EXPECT_EQ(Utf8Of(0), " ");
}

TEST(Cp437, TypedTextThatCp437LacksBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToCp437("caf\u00e9 \u20ac"), "caf\x82 ?");
    EXPECT_EQ(Utf8ToCp437("a\xC3"), "a?");  // cut short
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(Utf8ToCp437("\xBF"
                          "b"),
              "?b");  // a stray continuation byte
    EXPECT_EQ(Utf8ToCp437("tab\there"), "tab\there");
}

}  // namespace
}  // namespace console
