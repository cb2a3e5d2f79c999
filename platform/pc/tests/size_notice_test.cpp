/*
 * Checks when the notice about a too small terminal goes up and comes down, how its text is fitted
 * to the space, and what happens to keys meanwhile. Resize takes rows before columns, while the
 * wording gives columns first.
 */
#include "platform/pc/size_notice.h"

#include <gtest/gtest.h>

#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace pc {
namespace {

TEST(SizeNotice, IsUpBelowEightyByTwentyFiveOnly) {
    SizeNotice notice;
    // Resize returns true just when the notice goes up; staying up or coming down gives false, and
    // up() tells the state.
    EXPECT_FALSE(notice.Resize(25, 80));
    EXPECT_TRUE(notice.Resize(24, 80));   // goes up
    EXPECT_FALSE(notice.Resize(10, 30));  // stays up
    EXPECT_TRUE(notice.up());
    EXPECT_FALSE(notice.Resize(50, 200));
    EXPECT_FALSE(notice.up());
    EXPECT_TRUE(notice.Resize(25, 79));
}

TEST(SizeNotice, FitsItsWordingToTheWidth) {
    struct Case {
        int rows, columns;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {24, 79, {"This program needs an 80 x 25 terminal; this one is 79 x 24."}},
        {24, 40, {"This program needs an 80 x 25 terminal;", "this one is 40 x 24."}},
        {10, 39, {"Needs 80 x 25, not 39 x 10."}},
        {10, 12, {"Needs 80 x", "25, not 12 x", "10."}},
        {2, 12, {"Needs 80 x", "25, not 12 x"}},
        {1, 4, {"Need"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        SizeNotice notice;
        notice.Resize(c.rows, c.columns);
        EXPECT_EQ(notice.Lines(), c.lines);
        for (const std::string& line : notice.Lines()) {
            EXPECT_LE(static_cast<int>(line.size()), c.columns);
        }
    }
}

// The headless keyboard follows the notice as the terminal does: keys reached while it is up
// are dropped with a beep, none when quiet; actions still run.
TEST(SizeNotice, HeadlessKeysUnderTheNoticeAreDropped) {
    Headless pc;
    pc.keyboard.Then([&] { pc.Resize(20, 80); });
    pc.keyboard.Type("ab");
    pc.keyboard.Then([&] { pc.display.SetQuiet(true); });
    pc.keyboard.Type("c");
    pc.keyboard.Then([&] { pc.Resize(25, 80); });
    pc.keyboard.Type("d");
    // By the time d is returned, a and b have each sounded a tone and c has been dropped silently,
    // hence two tones.
    EXPECT_EQ(pc.keyboard.ReadKey(), key::ForCharacter('d'));
    EXPECT_EQ(pc.speaker.tones().size(), 2u);
}

}  // namespace
}  // namespace pc
