/*
 * Checks the 16-bit key codes, with the scan code in the high byte and the character in the low
 * one. Case changes only the low byte of a letter: X is 0x2D58 and x is 0x2D78.
 */
#include "platform/pc/keys.h"

#include <gtest/gtest.h>

namespace pc::key {
namespace {

TEST(Keys, CharactersCarryTheScanCodeOfTheirKey) {
    const std::pair<uint8_t, uint16_t> cases[] = {
        {'1', 0x0231}, {'9', 0x0A39}, {'G', 0x2247},  {'g', 0x2267},  {'X', 0x2D58},  {'x', 0x2D78},
        {'Q', 0x1051}, {'T', 0x1454}, {' ', 0x3920},  {'"', 0x2822},  {'\\', 0x2B5C}, {'|', 0x2B7C},
        {'~', 0x297E}, {'?', 0x353F}, {0x0D, 0x1C0D}, {0x1B, 0x011B}, {0x82, 0x0082},
    };
    for (const auto& [character, code] : cases) {
        EXPECT_EQ(ForCharacter(character), code) << character;
    }
}

TEST(Keys, AltAndCtrlCodes) {
    // Alt gives no character, so the low byte is 0 and case makes no difference.
    EXPECT_EQ(Alt('x'), 0x2D00);
    EXPECT_EQ(Alt('X'), 0x2D00);
    EXPECT_EQ(Alt('1'), 0x7800);
    EXPECT_EQ(Alt('0'), 0x8100);
    EXPECT_EQ(Ctrl('C'), 0x2E03);
    EXPECT_EQ(Ctrl('y'), 0x1519);
}

TEST(Keys, FunctionKeys) {
    EXPECT_EQ(F(1), 0x3B00);
    EXPECT_EQ(F(3), 0x3D00);
    EXPECT_EQ(F(9), 0x4300);
    EXPECT_EQ(F(10), 0x4400);
    // F1 to F10 run from 0x3B to 0x44, but F11 starts again at 0x85.
    EXPECT_EQ(F(11), 0x8500);
    EXPECT_EQ(F(12), 0x8600);
    EXPECT_EQ(ShiftF(1), 0x5400);
    EXPECT_EQ(CtrlF(10), 0x6700);
    EXPECT_EQ(AltF(10), 0x7100);
}

}  // namespace
}  // namespace pc::key
