// Undo and redo as the list runs them: each command that changes the directory undone (the
// directory, its order, the codes, the cursor and the block as before it) and redone (as
// after it), the notice under the legend, the commands that make no step, and the history
// across saving, leaving and loading another directory.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "odx/core/undo_history.h"
#include "odx/screens/tests/command_fixture.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::CommandTest;

constexpr std::uint16_t kU = 0x1675;
constexpr std::uint16_t kShiftU = 0x1655;
constexpr std::uint16_t kCtrlZ = 0x2C1A;
constexpr std::uint16_t kCtrlY = 0x1519;
constexpr std::uint16_t kF3 = 0x3D00;
constexpr std::uint16_t kT = 0x1474;
constexpr std::uint16_t kX = 0x2D78;
constexpr int kNoticeRow = 22;

// What an undo puts back and a redo makes again.
struct Snapshot {
    std::string saved;  // the directory as saving writes it: codes, records in list order
    std::array<int, kEntryCount> order;
    ListPlace place;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot) {
    const ListPlace& place = snapshot.place;
    return out << "cursor " << place.CursorIndex << ", block " << place.BlockStart << "-"
               << place.BlockEnd << " (" << static_cast<int>(place.MarkState) << ")";
}

class UndoTest : public CommandTest {
  protected:
    UndoTest() {
        NameFirst(14);
        Name(8, "", "");
        dirfile::DirectoryEntry& second = editor_.image.directory.entries[1];
        second.LastCallDate.Set("11/03/94");
        second.TotalCalls = 212;
        second.Name.bytes[20] = 'J';  // after the NUL: kept as it was
        editor_.image.directory.codes.codes[0].Set("9,");
        editor_.image.directory.codes.codes[2].Set("1-800-");
    }

    Snapshot Take() const {
        return {dirfile::EncodeDirectory(editor_.image.InListOrder()), editor_.image.EntryOrder,
                ListPlace::Of(editor_.state)};
    }

    // The row under the legend, without its trailing blanks.
    std::string Notice() const {
        std::string text = Text(kNoticeRow, 1, 78);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
};

// A command of the list, the keys its windows take, and the block and cursor it starts on.
struct ListCommand {
    const char* step;  // its name in the notice
    std::uint16_t key;
    const char* typed = "";
    std::vector<std::uint16_t> keys = {};
    MarkState mark = MarkState::NoBlock;
    int start = 3, end = 3, cursor = 3;
};

std::ostream& operator<<(std::ostream& out, const ListCommand& command) {
    return out << command.step;
}

class EachCommand : public UndoTest, public ::testing::WithParamInterface<ListCommand> {};

const ListCommand kCommands[] = {
    {"ERASE 3 ENTRIES", 0x1265, "", {}, MarkState::Marked, 4, 6, 9},
    {"ERASE 1 ENTRY", 0x1245, "", {}, MarkState::NoBlock, 2, 2, 2},
    {"DELETE 3 ENTRIES", kDel, "", {}, MarkState::Marking, 4, 6, 6},
    {"DELETE 1 ENTRY", kDel, "", {}, MarkState::NoBlock, 5, 5, 5},
    {"MOVE 3 ENTRIES", 0x326D, "", {}, MarkState::Marked, 11, 13, 4},
    {"MOVE 2 ENTRIES", 0x324D, "", {}, MarkState::Marked, 2, 3, 12},
    {"PACK BLOCK", 0x1970, "", {}, MarkState::Marked, 5, 12, 12},
    {"INSERT ENTRY", kIns, "", {}, MarkState::Marked, 2, 5, 3},
    {"ADD ENTRY", 0x1E61, "NEW BBS", {kCtrlEnter, kEnter, kEnter}, MarkState::Marking, 2, 4, 4},
    {"EDIT ENTRY", kEnter, "X", {kCtrlEnter, 0x1579, kEnter}, MarkState::NoBlock, 2, 2, 2},
    {"EDIT ENTRY", 0x1372, "", {kDown, 0x0635, 0x0A39, kCtrlEnter, kEnter, kEnter}},  // number
    {"SORT", 0x1F73, "nd", {}, MarkState::Marked, 1, 14, 20},
    {"SORT", 0x1F53, "na", {}, MarkState::Marking, 9, 14, 14},
    {"DIALING CODE B", 0x2064, "b*70,", {kEnter, kEsc}},
};

TEST_P(EachCommand, IsUndoneToHowItFoundTheListAndRedoneToHowItLeftIt) {
    const ListCommand& command = GetParam();
    SetState(command.mark, command.start, command.end, command.cursor);
    Type(command.typed);
    for (const std::uint16_t key : command.keys) {
        Key(key);
    }
    const std::string indicator = Indicator();
    const Snapshot before = Take();
    Press(command.key);
    const Snapshot after = Take();
    ASSERT_TRUE(after.saved != before.saved || after.order != before.order) << "no change";
    const int changes = Changes();

    Press(kU);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(Notice(), std::string("  UNDONE: ") + command.step);
    EXPECT_EQ(Indicator(), indicator);
    EXPECT_EQ(Changes(), changes + 1);

    Press(kCtrlY);
    EXPECT_EQ(Take(), after);
    EXPECT_EQ(Notice(), std::string("  REDONE: ") + command.step);
    EXPECT_EQ(Changes(), changes + 2);

    Press(kCtrlZ);
    EXPECT_EQ(Take(), before);
    Press(kShiftU);  // nothing more to undo
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Notice(), "");
}

INSTANTIATE_TEST_SUITE_P(UndoTest, EachCommand, ::testing::ValuesIn(kCommands));

TEST_F(UndoTest, TheNoticeStandsInTheLegendsColoursUntilTheNextKey) {
    SetState(MarkState::Marked, 4, 6, 9);
    Press(kDel);
    Press(kU);
    const std::uint8_t text = editor_.colours.TextAttr;
    const std::uint8_t accent = editor_.colours.AccentAttr;
    EXPECT_EQ(Text(kNoticeRow, 3, 24), "UNDONE: DELETE 3 ENTRIES");
    for (int column = 1; column <= 78; ++column) {
        EXPECT_EQ(Attribute(kNoticeRow, column), column >= 3 && column < 10 ? accent : text)
            << column;
    }
    EXPECT_EQ(Text(23, 1, 78), std::string(78, ' '));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(Beeps(), 0);
    Press(kDown);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(Attribute(kNoticeRow, 3), text);
}

TEST_F(UndoTest, ACommandThatChangesNothingMakesNoStepAndUndoThenBeeps) {
    struct Case {
        const char* what;
        std::uint16_t key;
        const char* typed;
        std::vector<std::uint16_t> keys;
        MarkState mark;
        int start, end, cursor;
    };
    const Case cases[] = {
        {"E on a blank entry", 0x1265, "", {}, MarkState::NoBlock, 8, 8, 8},
        {"S on a block in order", 0x1F73, "na", {}, MarkState::Marked, 1, 2, 3},
        {"S of blank entries", 0x1F73, "td", {}, MarkState::Marked, 15, 40, 3},
        {"a form accepted unchanged",
         kEnter,
         "",
         {kCtrlEnter, kEnter, kEnter},
         MarkState::NoBlock,
         2,
         2,
         2},
        {"a form not accepted",
         kEnter,
         "ZZ",
         {kCtrlEnter, kEnter, 0x316E},
         MarkState::NoBlock,
         2,
         2,
         2},
        {"a code accepted unchanged", 0x2064, "a", {kEnter, kEsc}, MarkState::NoBlock, 1, 1, 1},
        {"M refused", 0x326D, "", {}, MarkState::NoBlock, 4, 4, 4},
        {"cursor keys", kDown, "", {}, MarkState::NoBlock, 4, 4, 4},
        {"F3", kF3, "", {}, MarkState::NoBlock, 4, 4, 4},
        {"T", kT, "", {}, MarkState::NoBlock, 4, 4, 4},
    };
    int beeps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetState(c.mark, c.start, c.end, c.cursor);
        Type(c.typed);
        for (const std::uint16_t key : c.keys) {
            Key(key);
        }
        if (c.key == 0x326D) {
            ExpectBox();
            ++beeps;
        }
        Press(c.key);
        EXPECT_EQ(editor_.history.UndoCount(), 0u);
        const Snapshot now = Take();
        const int changes = Changes();
        Press(kU);
        Press(kCtrlY);
        EXPECT_EQ(Take(), now);
        EXPECT_EQ(Changes(), changes);
        EXPECT_EQ(Beeps(), beeps += 2);
        EXPECT_EQ(Notice(), "");
    }
}

TEST_F(UndoTest, ANewChangeAfterAnUndoDropsTheRedo) {
    SetState(MarkState::NoBlock, 1, 1, 1);
    Press(kDel);
    Press(kDel);
    Press(kU);
    Press(0x1265);  // E
    const Snapshot now = Take();
    Press(kCtrlY);
    EXPECT_EQ(Take(), now);
    EXPECT_EQ(Beeps(), 1);
    Press(kU);
    Press(kU);
    EXPECT_EQ(Names(1, 3), "E1,E2,E3");
}

TEST_F(UndoTest, EachDialingCodeChangedIsAStepOfItsOwn) {
    Type("a1,");  // code A gets "1,": the old text is replaced
    Key(kEnter);
    Type("c");
    Key(kEnter);  // C accepted as it was: no step
    Type("j*70");
    Key(kEnter);
    Key(kEsc);
    Press(0x2044);
    const auto& codes = editor_.image.directory.codes.codes;
    ASSERT_EQ(codes[9].Text(), "*70");
    EXPECT_EQ(editor_.history.UndoCount(), 2u);
    Press(kU);
    EXPECT_EQ(Notice(), "  UNDONE: DIALING CODE J");
    EXPECT_EQ(codes[9].Text(), "");
    EXPECT_NE(codes[0].Text(), "9,");
    Press(kU);
    EXPECT_EQ(Notice(), "  UNDONE: DIALING CODE A");
    EXPECT_EQ(codes[0].Text(), "9,");
    EXPECT_EQ(codes[2].Text(), "1-800-");
}

// The whole editor: the history from the load to the save.
class UndoInTheEditor : public testing::OdxTest {
  protected:
    UndoInTheEditor() {
        sample_ = testing::SampleDirectory();
        sample_.entries[4].Script.bytes[7] = 'Q';  // after the NUL: written back as it was
        WriteDirectory("KESTRL.DIR", sample_);
        WriteDirectory("OTHER.DIR", testing::SampleDirectory());
    }

    dirfile::DialingDirectory sample_;
};

TEST_F(UndoInTheEditor, SavingAfterUndoingEverythingWritesTheFileAsItWasLoaded) {
    const std::string loaded = ReadFile("KESTRL.DIR");
    Key(kF3);
    Key(kDown);
    Key(kDown);
    Key(kDel);  // entries 1 to 3
    Key(kDown);
    Type("e");  // the number that was entry 5
    Key(kF3);
    Key(kEnd);
    Key(kF3);
    Type("sla");  // sort 1 to 191 by last call
    Type("uuu");
    Check([this] { EXPECT_EQ(Text(kNoticeRow, 3, 24), "UNDONE: DELETE 3 ENTRIES"); });
    Key(kEsc);
    Type("y");
    Check([this] { EXPECT_NE(Text(3, 5, 26).find("SAVE CHANGES?"), std::string::npos) << Dump(); });
    Type("y");
    ASSERT_EQ(Run({}), 0);
    EXPECT_TRUE(testing::SameBytes(ReadFile("KESTRL.DIR"), loaded));
}

TEST_F(UndoInTheEditor, ExchangeStartsANewHistory) {
    Key(kDel);
    Key(kX);
    Type("OTHER");
    Key(kEnter);
    Type("n");  // not saved
    Later();    // loading discards the keys typed ahead
    int beeps = 0;
    Check([&] { beeps = Beeps(); });
    Key(kU);
    Later();  // the beep discards the keys typed ahead
    Check([&] {
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_EQ(Text(4, 7, 13), "NIGHTHAWK BBS");
    });
    Leave();  // no changes to save
    ASSERT_EQ(Run({}), 0);
}

TEST_F(UndoInTheEditor, NothingToUndoIsSilentInQuietMode) {
    Key(kU);
    Later();  // the beep discards the keys typed ahead
    Key(kCtrlY);
    Later();
    Leave();
    ASSERT_EQ(Run({"/Q"}), 0);
    EXPECT_EQ(Beeps(), 0);
}

}  // namespace
}  // namespace odx
