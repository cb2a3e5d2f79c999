/*
 * Checks how help text is split into numbered topics and how the help window shows them. The
 * window tests never open it directly: they queue the help key and call ReadKey, which runs the
 * whole help window inside that one call and returns only the first key meant for the caller.
 * Which topic appears depends on the category held by the kit, so each test sets it before
 * reading.
 */
#include "platform/kit/help.h"

#include <gtest/gtest.h>

#include "platform/kit/kit.h"
#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using testing::AllAttribute;
using testing::TextAt;

// Mixes CRLF and LF line ends and opens with a line that stands before the first category and so
// belongs to neither topic. A doubled bracket lets a text line start with a bracket.
constexpr std::string_view kFile =
    "Help for the test program.\r\n"
    "[1] List screen\r\n"
    "Line one.\r\n"
    "[[2] is not a category line here.\r\n"
    "\r\n"
    "[20]\n"
    "Answer Y to save.\n"
    "\n"
    "\n"
    "[x] not a category\n"
    "[0] not a category either\n";

// The blank line that ends topic 1 is dropped, while the two in topic 20 stay because text follows
// them. Brackets holding x or 0 do not start a category, so those lines remain text of topic 20.
TEST(HelpFile, ParsesCategoriesTitlesAndLines) {
    HelpFile file = HelpFile::Parse(kFile);
    const HelpTopic* list = file.Find(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title, "List screen");
    EXPECT_EQ(list->lines,
              (std::vector<std::string>{"Line one.", "[2] is not a category line here."}));
    const HelpTopic* save = file.Find(20);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->title, "");
    EXPECT_EQ(save->lines,
              (std::vector<std::string>{"Answer Y to save.", "", "", "[x] not a category",
                                        "[0] not a category either"}));
    // The escaped line must not have opened a topic 2.
    EXPECT_EQ(file.Find(2), nullptr);
}

// A missing file is reported through the return value, so the caller can go on without help.
TEST(HelpFile, MissingFileCannotBeLoaded) {
    HelpFile file;
    EXPECT_FALSE(HelpFile::Load("/nonexistent/ODX.HLP", &file));
}

class HelpWindowTest : public ::testing::Test {
  protected:
    HelpWindowTest() {
        std::string text = "[1] List screen\n";
        // Forty lines are more than the 17 text rows of the window, so topic 1 has to scroll.
        for (int i = 1; i <= 40; ++i) {
            text += "Line " + std::to_string(i) + "\n";
        }
        text += "[20] Saving\nAnswer Y.\n";
        kit.SetHelp(HelpFile::Parse(text), HelpStyle{});
    }
    pc::Headless pc;
    Kit kit{pc.devices()};
};

// The frame runs from row 3, column 8 to row 21, column 71. The title with its spaces takes
// columns 36 to 43, which leaves 27 frame cells on either side between the corners.
TEST_F(HelpWindowTest, F1ShowsTheCurrentCategoryInTheHelpWindow) {
    kit.SetHelpCategory(20);
    pc::Screen::Cells before = pc.screen.cells();
    pc.keyboard.Push(F(1));
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 3, 8, 1), "\xC9");
        EXPECT_EQ(TextAt(pc, 21, 71, 1), "\xBC");
        EXPECT_EQ(TextAt(pc, 3, 34, 12), "\xCD\xCD Saving \xCD\xCD");
        EXPECT_EQ(TextAt(pc, 4, 10, 9), "Answer Y.");
        EXPECT_TRUE(AllAttribute(pc, 4, 9, 62, 0x1F));
        EXPECT_EQ(pc.Attribute(3, 8), 0x1E);
    });
    pc.keyboard.Push(kEsc);
    // Closing the window must restore each cell it covered, so the whole screen is compared.
    pc.keyboard.Then([&] { EXPECT_EQ(pc.screen.cells(), before); });
    pc.keyboard.Type("q");
    // The high byte 0x10 is the scan code of the Q key and the low byte 0x71 is the character q.
    EXPECT_EQ(kit.ReadKey(), 0x1071);  // F1 and the help window's keys are not passed on
}

TEST_F(HelpWindowTest, LongTopicsScroll) {
    kit.SetHelpCategory(1);
    pc.keyboard.Push(F(1));
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 20, 10, 7), "Line 17"); });
    pc.keyboard.Push(kDown);
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 4, 10, 7), "Line 2 "); });
    pc.keyboard.Push(kEnd);
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 20, 10, 7), "Line 40"); });
    pc.keyboard.Push(kPgUp);
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 4, 10, 7), "Line 7 "); });
    pc.keyboard.Push(F(1));  // the help key closes the window too
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(kit.ReadKey(), kEnter);
}

// An unknown category still opens the window, so the help key is seen to work. The final Enter is
// there only to let ReadKey return.
TEST_F(HelpWindowTest, CategoryWithoutTextGivesANotice) {
    kit.SetHelpCategory(5);
    pc.keyboard.Push(F(1));
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 4, 10, 26), "No help is available here."); });
    pc.keyboard.Push(kEsc);
    pc.keyboard.Push(kEnter);
    kit.ReadKey();
}

TEST_F(HelpWindowTest, HelpScopePutsThePreviousCategoryBack) {
    kit.SetHelpCategory(1);
    {
        HelpScope scope(kit, 18);
        EXPECT_EQ(kit.help_category(), 18);
    }
    EXPECT_EQ(kit.help_category(), 1);
}

}  // namespace
}  // namespace kit
