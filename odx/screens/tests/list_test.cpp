// The list screen's commands: the key table, the three views, cursor and page movement, and
// the keys that are no command.

#include <gtest/gtest.h>

#include "odx/core/list_rows.h"
#include "odx/screens/commands.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using testing::OdxTest;
using testing::SameBytes;
using testing::SampleDirectory;

// A key code holds the scan code in its high byte and the character in its low byte, so a letter
// needs two rows, such as 0x2247 for G and 0x2267 for g. Both bytes count: 0x4F00 is End, while
// 0x4F31, the same key giving the digit 1, is no command.
TEST(KeyTable, EveryKeyReachesItsCommand) {
    struct Case {
        std::uint16_t key;
        Command command;
    };
    const Case cases[] = {
        {0x011B, ExitCommand},
        {0x2D00, ExitCommand},
        {0x0231, GoToEntry},
        {0x0A39, GoToEntry},
        {0x0635, GoToEntry},
        {0x2247, GoToEntry},
        {0x2267, GoToEntry},
        {0x2146, FindEntry},
        {0x2166, FindEntry},
        {0x314E, FindNext},
        {0x316E, FindNext},
        {0x1C0D, ReviseEntry},
        {0x1352, ReviseEntry},
        {0x1372, ReviseEntry},
        {0x1E41, AddEntry},
        {0x1E61, AddEntry},
        {0x5200, InsertEntry},
        {0x1749, InsertEntry},
        {0x1769, InsertEntry},
        {0x1245, EraseEntries},
        {0x1265, EraseEntries},
        {0x5300, DeleteEntries},
        {0x324D, MoveBlock},
        {0x326D, MoveBlock},
        {0x1950, PackBlock},
        {0x1970, PackBlock},
        {0x2E43, ClearMarks},
        {0x2E63, ClearMarks},
        {0x3D00, MarkOnOff},
        {0x1F53, SortBlock},
        {0x1F73, SortBlock},
        {0x264C, PrintDirectory},
        {0x266C, PrintDirectory},
        {0x2044, EditDialingCodes},
        {0x2064, EditDialingCodes},
        {0x2D58, ExchangeDirectory},
        {0x2D78, ExchangeDirectory},
        {0x244A, JumpToDos},
        {0x246A, JumpToDos},
        {0x1051, ToggleQuiet},
        {0x1071, ToggleQuiet},
        {0x1454, ToggleDisplay},
        {0x1474, ToggleDisplay},
        {0x4800, CursorUp},
        {0x5000, CursorDown},
        {0x3920, CursorDown},
        {0x4900, PreviousPage},
        {0x5100, NextPage},
        {0x4700, FirstPage},
        {0x4F00, LastPage},
        {0x1655, UndoCommand},
        {0x1675, UndoCommand},
        {0x2C1A, UndoCommand},
        {0x1519, RedoCommand},
        // Not commands: the digit 0, keypad digits and keypad 5, Ctrl+letters, other keys.
        {0x0B30, nullptr},
        {0x4F31, nullptr},
        {0x4C35, nullptr},
        {0x4C00, nullptr},
        {0x2E03, nullptr},
        {0x1E01, nullptr},
        {0x1C0A, nullptr},
        {0x3B00, nullptr},
        {0x2C5A, nullptr},
        {0x0000, nullptr},
    };
    for (const Case& c : cases) {
        // The code is printed in hex on failure, to be found in the table above.
        EXPECT_EQ(CommandForKey(c.key), c.command) << std::hex << c.key;
    }
}

class ListTest : public OdxTest {
  protected:
    ListTest() { WriteDirectory("KESTRL.DIR", SampleDirectory()); }

    // The entry number shown on list row `row` (0 to 9) and whether the cursor is on it.
    std::string NumberOnRow(int row) const { return Text(4 + row, 3, 3); }
    // The cursor is known by its colour: 0x71 on its row, where the other rows have 0x1F.
    bool CursorOnRow(int row) const { return Attribute(4 + row, 2) == 0x71; }

    // Works out the page from the entry, as pages start at 1, 11, 21 and so on. For entry 57 the
    // index is 56, the row 6 and the page's first number 51, padded to " 51". The padding needs a
    // number of at most three digits, which holds up to entry 200.
    void ExpectCursorOnEntry(int number) {
        const int index = number - 1;
        const int row = index % 10;
        std::string first = std::to_string(index - row + 1);
        first.insert(0, 3 - first.size(), ' ');
        EXPECT_EQ(NumberOnRow(0), first);
        EXPECT_TRUE(CursorOnRow(row)) << "entry " << number << "\n" << Dump();
        // The cursor must be on one row only, so a row that was not repainted after a move is
        // caught.
        for (int other = 0; other < 10; ++other) {
            if (other != row) {
                EXPECT_FALSE(CursorOnRow(other)) << "entry " << number;
            }
        }
    }
};

TEST_F(ListTest, CursorAndPageKeysWithoutABlock) {
    using namespace pc::key;
    struct Step {
        std::uint16_t key;
        int entry;  // the cursor's entry afterwards, from 1
    };
    // The steps build on each other. Up from entry 1 goes round to 200, and PgDn from the last
    // page to 1. End goes to 191, the first entry of the last page, not to 200. A page key lands
    // on the top row whatever row it came from: PgUp from 192 gives 181.
    const Step steps[] = {
        {kDown, 2},   {kSpace, 3},  {kUp, 2},     {kUp, 1},     {kUp, 200},   {kDown, 1},
        {kEnd, 191},  {kPgDn, 1},   {kPgUp, 191}, {kDown, 192}, {kPgUp, 181}, {kHome, 1},
        {kPgUp, 191}, {kPgUp, 181}, {kEnd, 191},  {kEnd, 191},  {kUp, 190},   {kPgDn, 191},
        {kDown, 192}, {kDown, 193}, {kPgDn, 1},   {kPgDn, 11},  {kDown, 12},  {kPgDn, 21},
    };
    for (const Step& step : steps) {
        Key(step.key);
        // The step is copied, because the check runs after this loop has finished.
        Check([this, step] { ExpectCursorOnEntry(step.entry); });
    }
    Leave();
    EXPECT_EQ(Run({}), 0);
    // Going round at either end of the list is an ordinary move and makes no sound.
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(ListTest, PageDownFromEntry57GoesToEntry61) {
    // 56 Downs, as the cursor starts on entry 1.
    for (int n = 1; n < 57; ++n) {
        Key(pc::key::kDown);
    }
    Check([this] { ExpectCursorOnEntry(57); });
    Key(pc::key::kPgDn);
    Check([this] {
        // The row is not kept: the cursor goes to the top of the next page, not to entry 67.
        ExpectCursorOnEntry(61);
        EXPECT_EQ(Text(4, 2, 4), "  61");
        EXPECT_EQ(Text(13, 2, 4), "  70");
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(ListTest, TheSecondPageShowsItsEntries) {
    Key(pc::key::kPgDn);
    Check([this] {
        const dirfile::DialingDirectory sample = SampleDirectory();
        for (int n = 10; n < 20; ++n) {
            // n counts from 0, so the page's first record, index 10, is entry 11 and stands on row
            // 4 with the cursor.
            EXPECT_TRUE(Cells(4 + n - 10, 2,
                              ListRow(sample.entries[n], n, false, ListView::ViewLine),
                              n == 10 ? 0x71 : 0x1F));
        }
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(ListTest, TTurnsThroughTheThreeViews) {
    const dirfile::DialingDirectory sample = SampleDirectory();
    // The list starts in ViewLine, so the third T comes round to where it began.
    const ListView views[] = {ListView::ViewCalls, ListView::ViewFiles, ListView::ViewLine};
    // Puts the cursor on the second row, to show that changing the view does not move it.
    Key(pc::key::kDown);
    for (ListView view : views) {
        Type("t");
        // The view is copied because it changes with the loop; the sample is used by reference and
        // lives until Run is done.
        Check([&, view] {
            EXPECT_TRUE(Cells(3, 33, ColumnHeader(view), 0x1E));
            for (int n = 0; n < 10; ++n) {
                EXPECT_TRUE(Cells(4 + n, 2, ListRow(sample.entries[n], n, false, view),
                                  n == 1 ? 0x71 : 0x1F));
            }
        });
    }
    Type("T");
    Check([&] {
        // The rows above are compared with what ListRow itself makes. These two are written out,
        // so a fault in ListRow shows as well.
        const std::string first = "   42   03/15/94   VT100      ZMODEM";
        const std::string third = "32767   12/31/99   WYSE 100   NONE     ";
        EXPECT_EQ(Text(4, 33, static_cast<int>(first.size())), first);
        EXPECT_EQ(Text(6, 33, static_cast<int>(third.size())), third);
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(ListTest, LoadingRepairsCodesOutOfRange) {
    dirfile::DialingDirectory directory = SampleDirectory();
    // Each code goes into a different entry, so each repair shows on a row of its own: the baud
    // rate on row 4, the protocol on row 5, the emulation on row 6.
    directory.entries[0].BaudRate = 9;
    directory.entries[1].Protocol = 18;
    directory.entries[2].Emulation = 200;
    WriteDirectory("KESTRL.DIR", directory);
    // The baud rate is in the view the editor starts with; the other two need the T below.
    Check([this] { EXPECT_EQ(Text(4, 54, 6), "   300"); });
    Type("t");
    Check([this] {
        EXPECT_EQ(Text(5, 63, 9), "RAW ASCII");
        EXPECT_EQ(Text(6, 52, 8), "ANSI    ");
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

// Each round queues a bad key, a Down right behind it and then a gap. The Down must be thrown away
// with the beep, while the next round's key, coming after the gap, must not be.
TEST_F(ListTest, KeysThatAreNoCommandBeepAndDiscardWhatWasTypedAhead) {
    const std::uint16_t unknown[] = {0x4C00, 0x1E01, 0x0B30, 0x2E03, 0x2C5A};
    for (std::uint16_t key : unknown) {
        Key(key);
        Key(pc::key::kDown);  // typed ahead: discarded
        Later();
    }
    Check([this] {
        // Had one of the five Downs got through, the cursor would be further down.
        ExpectCursorOnEntry(1);
        EXPECT_EQ(Beeps(), 5);
        // At least five, as a flush for another reason does no harm here.
        EXPECT_GE(pc_.keyboard.FlushCount(), 5);
    });
    // Keys typed after the last beep work again.
    Key(pc::key::kDown);
    Check([this] { ExpectCursorOnEntry(2); });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

}  // namespace
}  // namespace odx
