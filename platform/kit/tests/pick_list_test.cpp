/*
 * Runs pick lists on a headless PC with scripted keys and checks the chosen index, the visible
 * lines and the bar. Keys and checks are queued first, and RunPickList then works through them in
 * order. The result counts from 0 while the numbers in the sample lines count from 1, so result 11
 * is the line marked 12.
 */
#include "platform/kit/pick_list.h"

#include <gtest/gtest.h>

#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using testing::AllAttribute;
using testing::TextAt;

// Numbers are padded to three places, so the lines are 11 characters long for any count up to 999
// and the frame width stays the same.
std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        char line[32];
        std::snprintf(line, sizeof(line), "#%3d   LINE", i);
        lines.push_back(line);
    }
    return lines;
}

class PickListTest : public ::testing::Test {
  protected:
    pc::Headless pc;
    Kit kit{pc.devices()};
    PickListStyle style{.shadow = true, .heading = "< # >", .heading_attribute = 0x4F};
};

TEST_F(PickListTest, FrameFitsTheLongestLine) {
    // The longest line has 6 characters; with a border on each side the right edge is 14 + 6 + 1 =
    // 21.
    EXPECT_EQ(PickListFrame(8, 14, 20, {"ab", "abcdef", "a"}), (Rect{8, 14, 20, 21}));
}

TEST_F(PickListTest, LinesHeadingAndBar) {
    std::vector<std::string> lines = Lines(5);
    Rect frame = PickListFrame(8, 14, 20, lines);
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 8, 14, 7), "\xC9< # >\xCD");
        EXPECT_EQ(pc.Attribute(8, 15), 0x4F);
        EXPECT_EQ(TextAt(pc, 9, 15, 11), "#  1   LINE");
        EXPECT_TRUE(AllAttribute(pc, 9, 15, 11, 0x2F));
        EXPECT_TRUE(AllAttribute(pc, 10, 15, 11, 0x1F));
        // Five lines fill rows 9 to 13, so row 14 is the first one left blank.
        EXPECT_EQ(TextAt(pc, 14, 15, 11), std::string(11, ' '));
        // The right edge is 14 + 11 + 1 = 26, which puts the shadow below at columns 16 to 28.
        EXPECT_TRUE(AllAttribute(pc, 21, 16, 13, kShadowAttribute));
    });
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(RunPickList(kit, frame, lines, 0, style), 1);
    EXPECT_EQ(kit.open_windows(), 0);
}

TEST_F(PickListTest, ScrollsToKeepTheBarInView) {
    std::vector<std::string> lines = Lines(200);
    Rect frame = PickListFrame(8, 14, 20, lines);  // 11 rows inside
    // The eleventh kDown takes the bar to index 11, one past the last visible row, so the list
    // scrolls by a single line.
    for (int i = 0; i < 11; ++i) {
        pc.keyboard.Push(kDown);
    }
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 9, 15, 4), "#  2");
        EXPECT_EQ(TextAt(pc, 19, 15, 4), "# 12");
        EXPECT_TRUE(AllAttribute(pc, 19, 15, 11, 0x2F));
    });
    pc.keyboard.Push(kEnd);
    pc.keyboard.Then([&] {
        // With index 199 on the bottom row, the top row shows index 189, marked 190.
        EXPECT_EQ(TextAt(pc, 9, 15, 4), "#190");
        EXPECT_EQ(TextAt(pc, 19, 15, 4), "#200");
    });
    pc.keyboard.Push(kPgUp);
    // A page is the 11 visible rows: the top goes from 190 to 179. From the first line kPgDn
    // likewise leads to index 11.
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 9, 15, 4), "#179"); });
    pc.keyboard.Push(kHome);
    pc.keyboard.Push(kPgDn);
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(RunPickList(kit, frame, lines, 0, style), 11);
}

TEST_F(PickListTest, UpFromTheTopGoesToTheLastLine) {
    std::vector<std::string> lines = Lines(30);
    pc.keyboard.Push(kUp);
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(RunPickList(kit, PickListFrame(8, 14, 20, lines), lines, 0, style), 29);
}

TEST_F(PickListTest, EscCancelsUnlessRefused) {
    std::vector<std::string> lines = Lines(3);
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(RunPickList(kit, PickListFrame(8, 50, 12, lines), lines, 2, style), std::nullopt);
    style.allow_escape = false;
    pc.keyboard.Push(kEsc);
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(RunPickList(kit, PickListFrame(8, 50, 12, lines), lines, 2, style), 2);
}

TEST_F(PickListTest, EmptyListShowsNothing) {
    EXPECT_EQ(RunPickList(kit, {8, 50, 12, 60}, {}, 0, style), std::nullopt);
    // No key is queued: an empty list must return before it draws or waits.
    EXPECT_EQ(pc.display.refreshes(), 0);
}

}  // namespace
}  // namespace kit
