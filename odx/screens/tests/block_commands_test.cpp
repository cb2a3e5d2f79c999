// The mark and block commands as the list runs them: the key, the refusals in the error box,
// the beep, the marking indicator, the order of the entries and the state afterwards.

#include <gtest/gtest.h>

#include <algorithm>

#include "odx/screens/tests/command_fixture.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::CommandTest;

// Presses the keys of the mark and block commands and compares the entries, block, cursor, change
// count, indicator and error boxes with what is expected. Most tests run single commands on a
// prepared editor whose entries are named E1, E2 and so on, so a new order can be read from the
// names. The last test plays a move through the whole editor and compares the saved file byte for
// byte. Entry numbers count from 1, and whatever a command's window will read is queued before the
// key that opens it.
constexpr std::uint8_t kError = 0x4F;
constexpr std::uint16_t kF3 = 0x3D00;
// The high byte is the keyboard's scan code and the low byte the character: 0x1265 is scan code
// 0x12 with 'e', 0x65. F3 has no character, so its low byte is 0.
constexpr std::uint16_t kE = 0x1265;
constexpr std::uint16_t kM = 0x326D;
constexpr std::uint16_t kP = 0x1970;
constexpr std::uint16_t kC = 0x2E63;
constexpr std::uint16_t kI = 0x1769;
constexpr std::uint16_t kA = 0x1E61;

class BlockCommandTest : public CommandTest {
  protected:
    // The base class has blanked the records, so entries 15 to 200 stay blank unless a test names
    // them.
    BlockCommandTest() { NameFirst(14); }

    void ExpectState(MarkState mark, int start, int end, int cursor, int changes) {
        EXPECT_EQ(Mark(), mark);
        EXPECT_EQ(BlockStart(), start);
        EXPECT_EQ(BlockEnd(), end);
        EXPECT_EQ(Cursor(), cursor);
        EXPECT_EQ(Changes(), changes);
    }
};

TEST_F(BlockCommandTest, F3MarksAndFixesTheBlockWithTheIndicatorAndTheBlockMarks) {
    SetState(MarkState::NoBlock, 4, 4, 4);
    EXPECT_EQ(Indicator(), "");
    // The words are on the screen in every state, and colour alone tells them apart. Starting at
    // column 45, ON falls on columns 50 and 51 and OFF on 53 to 55.
    EXPECT_EQ(Text(15, 45, 11), "Mark ON/OFF");
    Press(kF3);
    EXPECT_EQ(Indicator(), "ON");
    Press(kDown);
    Press(kDown);
    // While marking is on, the end of the block follows the cursor: two steps down from 4 take
    // both to 6.
    ExpectState(MarkState::Marking, 4, 6, 6, 0);
    for (int row = 0; row < 10; ++row) {
        // Entry 1 is on row 4, so entries 4 to 6 are the offsets 3 to 5.
        const bool inBlock = row >= 3 && row <= 5;
        EXPECT_EQ(Text(4 + row, 2, 1), inBlock ? "\x10" : " ") << row;
    }
    Press(kF3);
    EXPECT_EQ(Indicator(), "OFF");
    Press(kDown);
    // The second F3 fixed the end, so the cursor goes on to 7 and the block stays at 4 to 6.
    ExpectState(MarkState::Marked, 4, 6, 7, 0);
    ExpectBox();
    Press(kF3);
    EXPECT_EQ(
        boxes(),
        (std::vector<Box>{{"A BLOCK IS ALREADY MARKED.  USE `CLEAR MARKS' BEFORE MARKING A NEW "
                           "BLOCK.",
                           kError}}));
    ExpectState(MarkState::Marked, 4, 6, 7, 0);
    EXPECT_EQ(Indicator(), "OFF");
}

TEST_F(BlockCommandTest, ClearMarksEndsTheBlockOrBeepsAndDiscardsTypedKeys) {
    SetState(MarkState::Marked, 4, 6, 9);
    Press(kC);
    // Clearing draws the block together on the cursor, so start and end become 9 and not the old
    // 4.
    ExpectState(MarkState::NoBlock, 9, 9, 9, 0);
    EXPECT_EQ(Indicator(), "");
    EXPECT_EQ(Text(7, 2, 1), " ");
    EXPECT_EQ(Beeps(), 0);
    // The first C left no block, so the second one takes the beeping path. The three waiting
    // characters must be gone afterwards, or they would run as commands.
    Type("xyz");
    Press(kC);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(pc_.keyboard.KeysLeft(), 0);
}

TEST_F(BlockCommandTest, EraseDeleteMoveAndPackPutTheIndicatorBack) {
    struct Case {
        std::uint16_t key;
        MarkState mark;
        int start, end, cursor;
        std::string names;  // entries 1 to 14 afterwards
        int startAfter, endAfter, cursorAfter;
    };
    // Erase blanks entries where they are, while delete closes the gap. Without a block, both take
    // the cursor's entry. A block moved up starts at the cursor: 11 to 13 land on 4 to 6. A block
    // moved down ends there: 4 to 6 moved to 11 land on 9 to 11, behind E11. The cursor stays put
    // if it was outside the block and goes to the block's start if inside.
    const Case cases[] = {
        {kE, MarkState::Marked, 4, 6, 11, "E1,E2,E3,-,-,-,E7,E8,E9,E10,E11,E12,E13,E14", 11, 11,
         11},
        {kE, MarkState::NoBlock, 5, 5, 5, "E1,E2,E3,E4,-,E6,E7,E8,E9,E10,E11,E12,E13,E14", 5, 5, 5},
        {kDel, MarkState::Marked, 4, 6, 11, "E1,E2,E3,E7,E8,E9,E10,E11,E12,E13,E14,-,-,-", 11, 11,
         11},
        {kDel, MarkState::Marking, 4, 6, 6, "E1,E2,E3,E7,E8,E9,E10,E11,E12,E13,E14,-,-,-", 4, 4, 4},
        {kDel, MarkState::NoBlock, 5, 5, 5, "E1,E2,E3,E4,E6,E7,E8,E9,E10,E11,E12,E13,E14,-", 5, 5,
         5},
        {kM, MarkState::Marked, 11, 13, 4, "E1,E2,E3,E11,E12,E13,E4,E5,E6,E7,E8,E9,E10,E14", 4, 4,
         4},
        {kM, MarkState::Marked, 4, 6, 11, "E1,E2,E3,E7,E8,E9,E10,E11,E4,E5,E6,E12,E13,E14", 11, 11,
         11},
        {kP, MarkState::Marking, 12, 16, 16, "E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14", 12,
         12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " from " + std::to_string(c.start));
        SetState(c.mark, c.start, c.end, c.cursor);
        // NameFirst writes by record number and Names reads in list order, so the order left by
        // the previous case is undone before the names are written again.
        editor_.image.ResetOrder();
        editor_.state.ChangeCount.Reset();
        NameFirst(14);
        Press(c.key);
        EXPECT_EQ(Names(1, 14), c.names);
        // Each command counts as one change, however many entries it touched, and leaves start and
        // end on the cursor.
        ExpectState(MarkState::NoBlock, c.startAfter, c.endAfter, c.cursorAfter, 1);
        EXPECT_EQ(Indicator(), "");
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(BlockCommandTest, PackGathersTheBlockAndPutsTheCursorOnItsStart) {
    Name(2, "", "");
    Name(4, "", "");
    SetState(MarkState::Marked, 1, 5, 9);
    Press(kP);
    // E1, E3 and E5 close up at the top of the block and its two blanks gather at 4 and 5. E6 is
    // outside the block and does not move.
    EXPECT_EQ(Names(1, 6), "E1,E3,E5,-,-,E6");
    ExpectState(MarkState::NoBlock, 1, 1, 1, 1);
    EXPECT_TRUE(Attribute(4, 2) == editor_.colours.CursorAttr);
}

TEST_F(BlockCommandTest, RefusalsChangeNothing) {
    struct Case {
        std::uint16_t key;
        MarkState mark;
        int start, end, cursor;
        const char* message;
    };
    const Case cases[] = {
        {kM, MarkState::NoBlock, 5, 5, 5, "NOTHING TO MOVE!  USE F3 TO MARK ENTRY(S) TO MOVE."},
        {kM, MarkState::Marked, 4, 6, 6, "CURSOR MUST BE OUTSIDE MARKED BLOCK."},
        {kM, MarkState::Marking, 4, 6, 6, "CURSOR MUST BE OUTSIDE MARKED BLOCK."},
        {kP, MarkState::NoBlock, 5, 5, 5, "NOTHING TO PACK!  USE F3 TO MARK ENTRIES FOR PACKING."},
        {kI, MarkState::NoBlock, 200, 200, 200, "LAST ENTRY:  NO ROOM TO INSERT"},
        {kIns, MarkState::Marked, 2, 3, 15,
         "CANNOT INSERT, NO BLANK ENTRIES BETWEEN CURSOR AND LAST ENTRY"},
    };
    // With all 200 entries in use, an insert finds no blank to take up.
    for (int entry = 15; entry <= 200; ++entry) {
        Name(entry, "E" + std::to_string(entry));
    }
    const std::string names = Names(1, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // One editor serves all the cases, so the box recorded for the previous one is dropped.
        boxes_.clear();
        SetState(c.mark, c.start, c.end, c.cursor);
        // Taken before the key, since it differs with the mark state of the case.
        const std::string indicator = Indicator();
        ExpectBox();
        Press(c.key);
        EXPECT_EQ(boxes(), (std::vector<Box>{{c.message, kError}}));
        EXPECT_EQ(Names(1, 200), names);
        ExpectState(c.mark, c.start, c.end, c.cursor, 0);
        EXPECT_EQ(Indicator(), indicator);
    }
}

TEST_F(BlockCommandTest, InsertMakesABlankEntryUnderTheCursor) {
    // Stops before 200, so that the last entry is blank as well as entry 10 below.
    for (int entry = 15; entry < 200; ++entry) {
        Name(entry, "E" + std::to_string(entry));
    }
    Name(10, "", "");
    SetState(MarkState::NoBlock, 3, 3, 3);
    Press(kI);
    // The insert uses up the blank at 200, not the nearer one at 10: everything from 3 down moves
    // one place, the old blank goes to 11 and E199 to 200.
    EXPECT_EQ(Names(1, 12), "E1,E2,-,E3,E4,E5,E6,E7,E8,E9,-,E11");
    EXPECT_EQ(Names(200, 200), "E199");
    ExpectState(MarkState::NoBlock, 3, 3, 3, 1);
    Press(kI);  // the blank at 11 now
    // Now 11 is the last blank, so the shift stops there and E11 keeps its place at 12.
    EXPECT_EQ(Names(1, 12), "E1,E2,-,-,E3,E4,E5,E6,E7,E8,E9,E11");
    EXPECT_EQ(Changes(), 2);
}

TEST_F(BlockCommandTest, AddOpensTheFormOnTheFirstBlankEntry) {
    Name(6, "", "");
    SetState(MarkState::Marking, 2, 4, 4);
    // Runs while the form is open, inside Press below. The form's keys are queued ahead for the
    // same reason.
    Check([this] {
        EXPECT_NE(Text(5, 7, 41).find(" Revise Entry 6 "), std::string::npos);
        EXPECT_EQ(Attribute(4 + 5, 3), editor_.colours.CursorAttr);  // the list was redrawn
        EXPECT_EQ(Indicator(), "OFF");
    });
    Type("NEW BBS");
    Key(kCtrlEnter);
    Key(kEnter);  // keep the date and total
    Key(kEnter);  // accept
    Press(kA);
    EXPECT_EQ(Names(1, 7), "E1,E2,E3,E4,E5,NEW BBS,E7");
    // Adding ends the marking with the block fixed at 2 to 4. Otherwise the cursor's jump to 6
    // would have stretched it.
    ExpectState(MarkState::Marked, 2, 4, 6, 1);
}

TEST_F(BlockCommandTest, AddWithEveryEntryInUseIsRefused) {
    for (int entry = 15; entry <= 200; ++entry) {
        Name(entry, "E" + std::to_string(entry));
    }
    SetState(MarkState::NoBlock, 7, 7, 7);
    ExpectBox();
    Press(kA);
    EXPECT_EQ(boxes(), (std::vector<Box>{{"NO BLANK ENTRIES:  UNABLE TO ADD NEW ENTRY", kError}}));
    ExpectState(MarkState::NoBlock, 7, 7, 7, 0);
}

// The whole editor: marking by keys, a move, and the file written in the new order.
class BlocksInTheEditor : public testing::OdxTest {};

TEST_F(BlocksInTheEditor, SavingAfterAMoveWritesTheNewOrder) {
    const dirfile::DialingDirectory sample = testing::SampleDirectory();
    WriteDirectory("KESTRL.DIR", sample);
    Key(kF3);
    Key(kDown);  // the block is entries 1 and 2
    Key(kF3);
    // End puts the cursor on entry 191, so rows 5 and 6 show entries 192 and 193.
    Key(kEnd);
    Key(kDown);
    Key(kDown);  // entry 193
    Key(kM);
    Check([this] {
        EXPECT_EQ(Text(5, 3, 17), "192 NIGHTHAWK BBS");
        EXPECT_EQ(Text(6, 3, 17), "193 Copper Kettle");
        EXPECT_EQ(Text(6, 2, 1), " ");  // no block marks any more
        EXPECT_EQ(Attribute(6, 2), 0x71);
    });
    // Esc asks about leaving, the first y agrees and the second saves.
    Key(kEsc);
    Type("y");
    Type("y");
    ASSERT_EQ(Run({}), 0);
    dirfile::DialingDirectory expected = sample;
    // The same move on the sample: entries 3 to 193 go up two places and the first two end at 192
    // and 193.
    std::rotate(expected.entries.begin(), expected.entries.begin() + 2,
                expected.entries.begin() + 193);
    EXPECT_TRUE(testing::SameBytes(ReadFile("KESTRL.DIR"), dirfile::EncodeDirectory(expected)));
}

}  // namespace
}  // namespace odx
