/*
 * Runs a one-line prompt with a label and an edit field on a line that can be longer than the part
 * on screen. Keys and checks are queued first, then RunLineInput works through them until Enter
 * accepts or Esc cancels. Columns inside the line count from its own start, so a screen column is
 * the line's column plus the position, less the distance scrolled.
 */
#include "platform/kit/line_input.h"

#include <gtest/gtest.h>

#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using testing::AllAttribute;
using testing::TextAt;

// The switch takes no position, so the mask is 77 characters wide.
const std::string kFileMask = "!U!" + std::string(77, 'F');

class LineInputTest : public ::testing::Test {
  protected:
    pc::Headless pc;
    Kit kit{pc.devices()};
    // The exchange prompt: 76 visible columns of a 158-column line.
    LineInput exchange{.row = 14,
                       .column = 2,
                       .width = 76,
                       .content_width = 158,
                       .label = "NEW FILENAME TO LOAD ( <enter> for list ) :",
                       .label_attribute = 0x1E,
                       .label_column = 2,
                       .field_column = 46,
                       .mask = kFileMask,
                       .background_attribute = 0x1F,
                       .field_attribute = 0x1F};
};

// The label starts at screen column 2 + 2 = 4 and its 43 characters end at 46. The field's colour
// is checked from 47 to 77, the last visible column, and the cursor stands at 2 + 46 = 48.
TEST_F(LineInputTest, LabelAndEmptyFieldWithTheCursorAtItsStart) {
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 14, 4, 43), "NEW FILENAME TO LOAD ( <enter> for list ) :");
        EXPECT_TRUE(AllAttribute(pc, 14, 4, 43, 0x1E));
        EXPECT_TRUE(AllAttribute(pc, 14, 47, 31, 0x1F));
        EXPECT_EQ(pc.screen.cursor().row, 14);
        EXPECT_EQ(pc.screen.cursor().column, 48);
    });
    pc.keyboard.Type("phones");
    pc.keyboard.Push(kEnter);
    LineInputResult result = RunLineInput(kit, exchange);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.text, "PHONES");
}

// The line scrolls only as far as the cursor needs.
TEST_F(LineInputTest, ALongNameScrollsTheLineSideways) {
    std::string name(40, 'a');  // field column 46 + 40 passes the 76 visible columns
    pc.keyboard.Type(name);
    pc.keyboard.Then([&] {
        // The cursor (line column 86) stands in the last visible column; the line has moved
        // 11 columns to the left, taking the label with it.
        EXPECT_EQ(pc.screen.cursor().column, 77);
        // With 11 columns gone and the label starting at column 2, its first nine characters are
        // out of view.
        EXPECT_EQ(TextAt(pc, 14, 2, 10), "AME TO LOA");
        EXPECT_EQ(TextAt(pc, 14, 37, 40), std::string(40, 'A'));
    });
    pc.keyboard.Push(kHome);
    // The field start is now at 2 + 46 - 11 = 37. It is visible, so Home moves the cursor without
    // scrolling the line back.
    pc.keyboard.Then([&] { EXPECT_EQ(pc.screen.cursor().column, 37); });  // still in view
    pc.keyboard.Push(kLeft);
    pc.keyboard.Then([&] { EXPECT_EQ(pc.screen.cursor().column, 37); });  // at the field start
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(RunLineInput(kit, exchange).text, std::string(40, 'A'));
}

TEST_F(LineInputTest, EscCancels) {
    pc.keyboard.Type("x");
    pc.keyboard.Push(kEsc);
    LineInputResult result = RunLineInput(kit, exchange);
    EXPECT_FALSE(result.accepted);
}

// The cursor starts behind the 7, at 2 + 23 + 1 = 26, so typing adds to the given number instead
// of replacing it. The 5 makes 75, and the refused x leaves the text alone and sounds one beep.
TEST_F(LineInputTest, StartingTextWithTheCursorAfterIt) {
    LineInput go_to{.row = 14,
                    .column = 2,
                    .width = 76,
                    .label = " ENTRY NUMBER TO GOTO: ",
                    .label_attribute = 0x1E,
                    .field_column = 23,
                    .mask = "!R!<123456789>!R!##",
                    .text = "7",
                    .background_attribute = 0x1E,
                    .field_attribute = 0x1F};
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 14, 25, 3), "7  ");
        EXPECT_EQ(pc.screen.cursor().column, 26);
    });
    pc.keyboard.Type("5x");  // x is refused
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(RunLineInput(kit, go_to).text, "75");
    EXPECT_EQ(pc.speaker.tones().size(), 1u);
}

// The prompt's own category holds only while it waits for keys; category 1 is back once it
// returns, even after a cancel.
TEST_F(LineInputTest, HelpCategoryWhileAsking) {
    exchange.help = 21;
    kit.SetHelpCategory(1);
    int seen = 0;
    pc.keyboard.Then([&] { seen = kit.help_category(); });
    pc.keyboard.Push(kEsc);
    RunLineInput(kit, exchange);
    EXPECT_EQ(seen, 21);
    EXPECT_EQ(kit.help_category(), 1);
}

}  // namespace
}  // namespace kit
