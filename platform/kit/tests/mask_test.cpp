/*
 * Checks how a mask string is read into positions and which characters each position takes.
 * Parsing gives the width, and Accept answers for one position at a time with the character to
 * store, which may differ from the one typed, or with nothing for a refusal.
 */
#include "platform/kit/mask.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

// What the mask stores for each typed character at a position; '-' for a refusal.
std::string Stored(const Mask& mask, int position, std::string_view typed) {
    std::string stored;
    for (char c : typed) {
        auto accepted = mask.Accept(position, static_cast<uint8_t>(c));
        stored += accepted ? static_cast<char>(*accepted) : '-';
    }
    return stored;
}

// A set in angle brackets is one position however many characters it lists, and switches between
// exclamation marks add none. So !R!<123456789>!R!## counts 1 + 2 = 3.
TEST(Mask, WidthCountsPositionsNotSwitches) {
    EXPECT_EQ(Mask::Parse("************************").width(), 24);
    EXPECT_EQ(Mask::Parse("!U!********************").width(), 20);
    EXPECT_EQ(Mask::Parse("<78>").width(), 1);
    EXPECT_EQ(Mask::Parse("!R!<123456789>!R!##").width(), 3);
    EXPECT_EQ(Mask::Parse("!U!" + std::string(62, 'F') + "!U!").width(), 62);
    EXPECT_EQ(Mask::Parse("??????").width(), 6);
    EXPECT_EQ(Mask::Parse("").width(), 0);
}

// Each row tries several characters at one position, independently of each other. F stores
// capitals without a switch, while a second !U! ends the capitals, so position 1 of !U!*!U!* keeps
// ab. In ##/## the slash is a position of its own that takes only itself.
TEST(Mask, EachKindTakesItsCharacters) {
    struct Case {
        const char* mask;
        int position;
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"*", 0, "aZ 9~\x7f\x82\x1f", "aZ 9~-\x82-"},
        {"?", 0, "a %\x7f", "a %-"},
        {"#", 0, "09a -", "09---"},
        {"<78>", 0, "6789", "-78-"},
        {"<01>", 0, "0123", "01--"},
        {"F", 0, "aZ9.:\\_-", "AZ9.:\\_-"},
        {"F", 0, " *?;,=+<>|/[]\"", "--------------"},
        {"A", 0, "aZ 9\x82\x81.", "aZ -\x82\x81-"},
        {"!U!*", 0, "ab1 ", "AB1 "},
        {"!U!*!U!*", 1, "ab", "ab"},
        {"!R!<123456789>!R!##", 0, "0159", "-159"},
        {"!R!<123456789>!R!##", 1, "0a9", "0-9"},
        {"##/##", 2, "/1", "/-"},
    };
    for (const Case& c : cases) {
        // Names the mask in a failure message, since all rows share one check.
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Stored(Mask::Parse(c.mask), c.position, c.typed), c.stored);
    }
}

// Positions count from 0, so 2 is already past a mask of two. Both ends give a refusal, which lets
// a caller ask with the cursor behind the last position.
TEST(Mask, NoPositionBeyondTheWidth) {
    Mask mask = Mask::Parse("##");
    EXPECT_FALSE(mask.Accept(2, '1'));
    EXPECT_FALSE(mask.Accept(-1, '1'));
}

}  // namespace
}  // namespace kit
