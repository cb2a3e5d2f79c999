// The sort command: the refusal, the two menus, each key in both directions, and Esc.

#include <gtest/gtest.h>

#include "odx/screens/tests/command_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::CommandTest;

// A key as the BIOS gives it: scan code 0x1F in the high byte and the character s, 0x73, in the
// low one.
constexpr std::uint16_t kS = 0x1F73;
constexpr std::uint8_t kText = 0x1F;
constexpr std::uint8_t kAccent = 0x1E;
constexpr std::uint8_t kBar = 0x71;

class SortCommandTest : public CommandTest {
  protected:
    // Entry 2 stays blank and entry 7 lies outside the block of 1 to 6 that the tests sort. The
    // names mix capitals and small letters, the numbers differ in punctuation and the dates put
    // the month first, so a plain text comparison would give another order.
    SortCommandTest() {
        Entry(1, "delta", "555-0104", 4, 10, "03/15/94");
        Entry(3, "Alpha", "1-212-555-0101", 8, 3, "00/00/00");
        Entry(4, "CHARLIE", "555-0102", 0, 42, "12/31/69");
        Entry(5, "bravo", "555 0103", 2, 7, "01/31/94");
        Entry(6, "Echo", "", 6, 0, "02/01/94");
        Name(7, "OUTSIDE");
    }

    void Entry(int entry, const char* name, const char* number, int baud, int calls,
               const char* date) {
        Name(entry, name, number);
        // Entries are numbered from 1 on the screen and from 0 in the array.
        dirfile::DirectoryEntry& record = editor_.image.directory.entries[entry - 1];
        record.BaudRate = static_cast<std::int16_t>(baud);
        record.TotalCalls = static_cast<std::int16_t>(calls);
        record.LastCallDate.Set(date);
    }
};

TEST_F(SortCommandTest, SortsTheBlockByEachKeyInBothDirections) {
    struct Case {
        const char* keys;  // the hot keys of the two menus
        const char* names;
    };
    // The blank entry goes last in both directions. By phone number, Alpha ends the ascending
    // order because 12125550101 is greater than 5550104, and bravo's 555 0103 falls between 0102
    // and 0104 despite its blank; Echo, with no number, comes first.
    const Case cases[] = {
        {"na", "Alpha,bravo,CHARLIE,delta,Echo,-,OUTSIDE"},
        {"nd", "Echo,delta,CHARLIE,bravo,Alpha,-,OUTSIDE"},
        {"pa", "Echo,CHARLIE,bravo,delta,Alpha,-,OUTSIDE"},
        {"pd", "Alpha,delta,bravo,CHARLIE,Echo,-,OUTSIDE"},
        {"ba", "CHARLIE,bravo,delta,Echo,Alpha,-,OUTSIDE"},
        {"bd", "Alpha,Echo,delta,bravo,CHARLIE,-,OUTSIDE"},
        {"ta", "Echo,Alpha,bravo,delta,CHARLIE,-,OUTSIDE"},
        {"td", "CHARLIE,delta,bravo,Alpha,Echo,-,OUTSIDE"},
        // Never called and 1969 are equal and first; equal entries keep their order.
        {"la", "Alpha,CHARLIE,bravo,Echo,delta,-,OUTSIDE"},
        {"ld", "delta,Echo,bravo,Alpha,CHARLIE,-,OUTSIDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case must start from the constructor's order, or the place of equal entries would
        // depend on the case before. The count is reset so that one change can be expected below.
        editor_.image.ResetOrder();
        editor_.state.ChangeCount.Reset();
        SetState(MarkState::Marked, 1, 6, 12);
        // The menu keys are queued first because Press runs the command, which reads them before
        // it returns.
        Type(c.keys);
        Press(kS);
        EXPECT_EQ(Names(1, 7), c.names);
        EXPECT_EQ(Mark(), MarkState::NoBlock);
        // The block collapses to the cursor, and one sort counts as one change however many
        // entries moved.
        EXPECT_EQ(BlockStart(), 12);
        EXPECT_EQ(BlockEnd(), 12);
        EXPECT_EQ(Cursor(), 12);
        EXPECT_EQ(Changes(), 1);
        EXPECT_EQ(Indicator(), "");
    }
}

TEST_F(SortCommandTest, TheTwoMenus) {
    // The state is Marking, with the cursor on the block's last entry: a block can be sorted
    // before its marking has been ended.
    SetState(MarkState::Marking, 1, 6, 6);
    Check([this] {
        EXPECT_EQ(Text(5, 20, 16), "\xC9\xCD\xCD SORT BY \xCD\xCD\xCD\xBB");
        EXPECT_EQ(Attribute(5, 20), kAccent);
        EXPECT_EQ(Attribute(5, 25), kAccent);
        EXPECT_EQ(Text(6, 21, 14), " NAME         ");
        EXPECT_EQ(Attribute(6, 22), kBar);
        EXPECT_EQ(Text(7, 21, 14), " PHONE NUMBER ");
        EXPECT_EQ(Attribute(7, 22), kText);
        EXPECT_EQ(Text(8, 22, 9), "BAUD RATE");
        EXPECT_EQ(Text(9, 22, 11), "TOTAL CALLS");
        EXPECT_EQ(Text(10, 22, 9), "LAST CALL");
        EXPECT_EQ(Text(11, 20, 1), "\xC8");
        EXPECT_EQ(Attribute(11, 20), kAccent);
    });
    // Down and Enter choose what the hot key p chooses, and the next Enter takes the direction
    // under the bar, so the result is that of "pa" above.
    Key(kDown);
    Key(kEnter);  // PHONE NUMBER
    Check([this] {
        EXPECT_EQ(Text(7, 18, 15), "\xC9\xCD DIRECTION \xCD\xBB");
        EXPECT_EQ(Text(8, 19, 13), " ASCENDING   ");
        EXPECT_EQ(Attribute(8, 20), kBar);
        EXPECT_EQ(Text(9, 19, 13), " DESCENDING  ");
        EXPECT_EQ(Attribute(9, 20), kText);
        EXPECT_EQ(Text(10, 18, 1), "\xC8");
    });
    Key(kEnter);  // ASCENDING
    Press(kS);
    EXPECT_EQ(Names(1, 7), "Echo,CHARLIE,bravo,delta,Alpha,-,OUTSIDE");
    EXPECT_EQ(Mark(), MarkState::NoBlock);
    EXPECT_EQ(Cursor(), 6);
    EXPECT_EQ(kit_.open_windows(), 1);  // the menus have gone; the main window stays
}

TEST_F(SortCommandTest, EscInEitherMenuLeavesTheBlockMarked) {
    // The first case leaves the menu of keys; the second chooses NAME and leaves the menu of
    // directions.
    for (const char* keys : {"\x1b", "n\x1b"}) {
        SCOPED_TRACE(keys);
        SetState(MarkState::Marked, 1, 6, 12);
        Type(keys);
        Press(kS);
        EXPECT_EQ(Names(1, 7), "delta,-,Alpha,CHARLIE,bravo,Echo,OUTSIDE");
        EXPECT_EQ(Mark(), MarkState::Marked);
        EXPECT_EQ(BlockStart(), 1);
        EXPECT_EQ(BlockEnd(), 6);
        EXPECT_EQ(Changes(), 0);
        EXPECT_EQ(Indicator(), "OFF");
    }
}

TEST_F(SortCommandTest, NeedsAtLeastTwoEntries) {
    const char* message = "NOTHING TO SORT!  USE F3 TO MARK AT LEAST TWO ENTRIES FOR SORTING.";
    struct Case {
        MarkState mark;
        int start, end, cursor;
    };
    // One entry is too few in each state. The last case has the cursor away at 9 to show that the
    // block, 3 to 3, is what counts.
    const Case cases[] = {
        {MarkState::NoBlock, 3, 3, 3},
        {MarkState::Marking, 3, 3, 3},
        {MarkState::Marked, 3, 3, 9},
    };
    for (const Case& c : cases) {
        boxes_.clear();
        SetState(c.mark, c.start, c.end, c.cursor);
        ExpectBox();
        Press(kS);
        EXPECT_EQ(boxes(), (std::vector<Box>{{message, 0x4F}}));
        EXPECT_EQ(Mark(), c.mark);
        EXPECT_EQ(Names(1, 3), "delta,-,Alpha");
        EXPECT_EQ(Changes(), 0);
    }
}

}  // namespace
}  // namespace odx
