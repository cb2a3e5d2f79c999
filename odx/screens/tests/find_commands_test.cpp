// Find, find next and go to as the list runs them: the two prompts, the notices, the range
// message, and the moves under the block rules.

#include <gtest/gtest.h>

#include "odx/screens/tests/command_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::CommandTest;

// Runs single list commands and looks at the editor's state after each. Keys, screen checks and
// expected message boxes are queued first, because Press runs the command to its end and the
// command takes them from the queue while it prompts. The same order holds throughout: queue the
// input, press, then compare the cursor, the block, the boxes and the search text.
constexpr std::uint16_t kF = 0x2166;
constexpr std::uint16_t kN = 0x316E;
constexpr std::uint16_t kG = 0x2247;
constexpr std::uint16_t kSeven = 0x0837;
constexpr std::uint8_t kError = 0x4F;
constexpr std::uint8_t kNotice = 0x1E;
constexpr std::uint8_t kPrompt = 0x1E;
constexpr std::uint8_t kText = 0x1F;

class FindCommandTest : public CommandTest {
  protected:
    FindCommandTest() {
        // Two entries contain HARBOR, in different case, so find next has somewhere to go and the
        // search must ignore case.
        Name(5, "Harbor Lights", "1-617-555-0106");
        Name(50, "HARBOR MASTER", "555-0150");
        Name(51, "Copper Kettle", "555-0102");
    }

    // While marking, the end of the block follows the cursor. Once marked, the block stays put and
    // the cursor may lie outside it, as with block 20 to 30 and cursor 3.
    void ExpectBlock(MarkState mark, int start, int end, int cursor) {
        EXPECT_EQ(Mark(), mark);
        EXPECT_EQ(BlockStart(), start);
        EXPECT_EQ(BlockEnd(), end);
        EXPECT_EQ(Cursor(), cursor);
    }
};

TEST_F(FindCommandTest, TheSearchPrompt) {
    Check([this] {
        EXPECT_EQ(Text(13, 1, 2), "\xC9\xCD");
        EXPECT_EQ(Text(14, 1, 15), "\xBA  SEARCH FOR: ");
        EXPECT_EQ(Attribute(14, 1), kPrompt);
        EXPECT_EQ(Attribute(14, 15), kPrompt);
        // The input field is 24 columns wide, 16 to 39, and column 40 already has the prompt's
        // colour again.
        EXPECT_EQ(Text(14, 16, 24), std::string(24, ' '));
        EXPECT_EQ(Attribute(14, 16), kText);
        EXPECT_EQ(Attribute(14, 39), kText);
        EXPECT_EQ(Attribute(14, 40), kPrompt);
        EXPECT_EQ(pc_.screen.cursor().row, 14);
        EXPECT_EQ(pc_.screen.cursor().column, 16);
    });
    Type("harbor");
    Check([this] { EXPECT_EQ(Text(14, 16, 8), "harbor  "); });
    Key(kEnter);
    Press(kF);
    // The prompt shows the text as typed, but it is kept in capitals.
    EXPECT_EQ(editor_.state.searchText, "HARBOR");
    EXPECT_EQ(Cursor(), 5);
    EXPECT_EQ(kit_.open_windows(), 1);
    EXPECT_FALSE(pc_.screen.cursor().visible);
}

TEST_F(FindCommandTest, FindNextGoesRoundAndSaysWhenThereIsNoOtherMatch) {
    Type("HARBOR\r");
    Press(kF);
    EXPECT_EQ(Cursor(), 5);
    Press(kN);
    EXPECT_EQ(Cursor(), 50);
    Press(kN);  // past entry 200 to entry 5
    EXPECT_EQ(Cursor(), 5);
    // Only entry 5 has this number and the cursor is already on it, so the notice says no more
    // matches. A text found nowhere gets the other wording.
    Type("0106\r");
    ExpectBox();
    Press(kF);
    EXPECT_EQ(Cursor(), 5);
    Type("nowhere\r");
    ExpectBox();
    Press(kF);
    EXPECT_EQ(boxes(), (std::vector<Box>{{"NO MORE MATCHES FOUND FOR \"0106\"", kNotice},
                                         {"NO MATCHES FOUND FOR \"NOWHERE\"", kNotice}}));
    EXPECT_EQ(Cursor(), 5);
    EXPECT_EQ(editor_.state.searchText, "NOWHERE");
    EXPECT_EQ(Changes(), 0);
}

TEST_F(FindCommandTest, NumbersAreMatchedAsTheyStand) {
    Type("555-0102\r");
    Press(kF);
    EXPECT_EQ(Cursor(), 51);
    // The hyphen counts: the same digits without it don't match 555-0102.
    Type("5550102\r");
    ExpectBox();
    Press(kF);
    EXPECT_EQ(boxes(), (std::vector<Box>{{"NO MATCHES FOUND FOR \"5550102\"", kNotice}}));
    EXPECT_EQ(Cursor(), 51);
}

TEST_F(FindCommandTest, EscAtThePromptEmptiesTheSearchTextAndNAsksAgain) {
    Type("HARBOR\r");
    Press(kF);
    // Esc throws away the earlier HARBOR as well as the half-typed text, which is why N has
    // nothing to repeat and asks.
    Type("MASTER");
    Key(kEsc);
    Press(kF);
    EXPECT_EQ(editor_.state.searchText, "");
    EXPECT_EQ(Cursor(), 5);
    Check([this] { EXPECT_EQ(Text(14, 2, 14), "  SEARCH FOR: "); });
    Type("kettle\r");
    Press(kN);
    EXPECT_EQ(Cursor(), 51);
    Key(kEnter);  // F with nothing typed: no search
    Press(kF);
    EXPECT_EQ(Cursor(), 51);
    EXPECT_EQ(Beeps(), 0);
    Key(kEsc);  // N with no search text asks, and Esc ends it
    Press(kN);
    EXPECT_EQ(Cursor(), 51);
    // Both prompts really opened and took their keys. An unread Enter or Esc would still be in the
    // queue.
    EXPECT_EQ(pc_.keyboard.KeysLeft(), 0);
}

TEST_F(FindCommandTest, WhileMarkingFindStretchesTheBlockButNotAboveItsStart) {
    SetState(MarkState::Marking, 20, 20, 20);
    Type("HARBOR\r");
    // The search starts from entry 20, so it meets entry 50 first and the block grows to 20 to 50.
    Press(kF);
    ExpectBlock(MarkState::Marking, 20, 50, 50);
    ExpectBox();
    // From 50 the search goes round to entry 5. The move is refused as a whole, so neither the
    // cursor nor the block changes.
    Press(kN);  // entry 5 lies above the block
    EXPECT_EQ(boxes(), (std::vector<Box>{{"CANNOT MOVE UP PAST TOP OF MARKED BLOCK", kError}}));
    ExpectBlock(MarkState::Marking, 20, 50, 50);
}

TEST_F(FindCommandTest, TheGoToPrompt) {
    Check([this] {
        // A digit pressed in the list opens the prompt with that digit already entered, which puts
        // the cursor in column 26, behind the 7.
        EXPECT_EQ(Text(14, 2, 24), " ENTRY NUMBER TO GOTO: 7");
        EXPECT_EQ(Attribute(14, 2), kPrompt);
        EXPECT_EQ(Attribute(14, 25), kText);
        EXPECT_EQ(Text(14, 25, 3), "7  ");
        EXPECT_EQ(Attribute(14, 28), kPrompt);
        EXPECT_EQ(pc_.screen.cursor().column, 26);
    });
    Key(kEnter);
    Press(kSeven);
    EXPECT_EQ(Cursor(), 7);
    EXPECT_EQ(BlockStart(), 7);
    EXPECT_EQ(BlockEnd(), 7);
    Check([this] { EXPECT_EQ(Text(14, 25, 3), "   "); });
    // The refused zero causes the one beep counted below, and 199 is then read as if it had not
    // been typed.
    Type("0");  // no leading zero
    Type("199\r");
    Press(kG);
    EXPECT_EQ(Cursor(), 199);
    EXPECT_EQ(Beeps(), 1);
    Type("12");
    Key(kEsc);
    Press(kG);
    EXPECT_EQ(Cursor(), 199);
}

TEST_F(FindCommandTest, GoTo250GivesTheRangeAndAsksAgain) {
    Type("250\r");
    ExpectBox();
    Check([this] { EXPECT_EQ(Text(14, 25, 3), "   "); });  // the prompt again, empty
    // Enter on the empty prompt counts as out of range too. The prompt keeps coming back, so a
    // single Press covers all three tries.
    Type("\r");
    ExpectBox();
    Type("42\r");
    Press(kG);
    const Box range{"ENTRY NUMBER TO GO TO MUST BE BETWEEN 1 AND 200", kError};
    EXPECT_EQ(boxes(), (std::vector<Box>{range, range}));
    EXPECT_EQ(Cursor(), 42);
}

TEST_F(FindCommandTest, GoToUnderTheBlockRules) {
    SetState(MarkState::Marking, 20, 20, 20);
    // Entry 10 is a valid number but lies above the block's start at 20. After this message the
    // command ends without asking again.
    Type("10\r");
    ExpectBox();
    Press(kG);
    EXPECT_EQ(boxes(),
              (std::vector<Box>{{"BLOCK MARKING ON:  CAN'T MOVE ABOVE TOP OF BLOCK", kError}}));
    ExpectBlock(MarkState::Marking, 20, 20, 20);
    Type("30\r");
    Press(kG);
    ExpectBlock(MarkState::Marking, 20, 30, 30);
    // Moving back up inside the block is allowed and shrinks it from 20 to 30 down to 20 to 25.
    Type("25\r");
    Press(kG);
    ExpectBlock(MarkState::Marking, 20, 25, 25);
    SetState(MarkState::Marked, 20, 30, 30);
    Type("3\r");
    Press(kG);
    ExpectBlock(MarkState::Marked, 20, 30, 3);
    EXPECT_EQ(Changes(), 0);
}

}  // namespace
}  // namespace odx
