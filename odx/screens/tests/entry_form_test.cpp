// The entry form: its layout, the seven choice menus with the two-level TERMINAL menu, what is
// stored, and the two closing questions.

#include <gtest/gtest.h>

#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SameBytes;
using testing::SampleDirectory;

// Drives the entry form by queueing keys and screen checks in the order they are to happen and
// then running the editor once, so a check sees the screen as the keys queued before it left it. A
// test opens the form from the list, walks the fields, answers the closing questions and leaves
// through RunAndLeave. Where the stored result matters, the whole directory file is compared with
// sample_ after the same change has been made to it by hand.
constexpr std::uint8_t kText = 0x1F;
constexpr std::uint8_t kAccent = 0x1E;
constexpr std::uint8_t kBar = 0x71;

class EntryFormTest : public OdxTest {
  protected:
    // The members are initialised before this body runs, so sample_ is already filled when it is
    // written. Later changes to sample_ in a test don't reach the file.
    EntryFormTest() { WriteDirectory("KESTRL.DIR", sample_); }

    // Runs the editor: the keys queued, then leaving it with the save question answered
    // `save` when there are changes.
    void RunAndLeave(bool changed, bool save) {
        // Esc asks whether to leave and "y" confirms. The save question follows only when
        // something changed, so `changed` must match what the test did or the queued answers no
        // longer fit the questions.
        Key(kEsc);
        Type("y");
        if (changed) {
            Type(save ? "y" : "n");
        }
        // ASSERT_EQ returns from this helper only, so the calling test still goes on to its file
        // comparison after a failure.
        ASSERT_EQ(Run({}), 0);
    }

    // The directory file as expected after the given change.
    std::string Expected(const dirfile::DialingDirectory& directory) const {
        // Comparing the encoding of the whole directory also catches a change to an entry or field
        // the test never meant to touch.
        return dirfile::EncodeDirectory(directory);
    }

    // The field on `row` is the active one.
    bool ActiveRow(int row) const { return Attribute(row, 22) == kBar; }

    // From NAME to BAUD, whose menu opens.
    void TabToBaud() {
        // The first Tab reaches NUMBER, the second BAUD. The form must have just been opened, with
        // NAME active.
        Key(kTab);
        Key(kTab);
    }

    // From NAME to PROTOCOL, keeping every value on the way: its menu opens.
    void ToProtocol() {
        // Menu fields are left with Esc, which keeps the value and moves on, and plain fields with
        // Tab. The sequence therefore mirrors the field order, and a field added, moved or turned
        // into a menu breaks it here.
        TabToBaud();
        Key(kEsc);  // BAUD, then PARITY's menu
        Key(kEsc);  // on DATA BITS
        Key(kTab);
        Key(kTab);  // DUPLEX
        Key(kEsc);  // then PORT
        Key(kEsc);  // on SCRIPT
        Key(kTab);
    }

    // On to TERMINAL: its menu opens.
    void ToTerminal() {
        ToProtocol();
        Key(kEsc);
    }

    // Serves first as the file the editor opens and then, once a test has altered it after the
    // run, as the expected result.
    dirfile::DialingDirectory sample_ = SampleDirectory();
};

TEST_F(EntryFormTest, ShowsEveryFieldWithItsLabel) {
    struct Line {
        const char* label;
        std::string field;
    };
    // Each field is padded to its full width on the screen, because the loop below takes the width
    // from the string's length.
    const Line lines[16] = {
        {"NAME:", "NIGHTHAWK BBS           "},
        {"NUMBER:", "1-212-555-0101      "},
        {"BAUD:", "9600   "},
        {"PARITY:", "NONE  "},
        {"DATA BITS:", "8"},
        {"STOP BITS:", "1"},
        {"DUPLEX:", "FULL "},
        {"PORT:", "DEFAULT "},
        {"SCRIPT:", "NHAWK   "},
        {"PROTOCOL:", "ZMODEM        "},
        {"TERMINAL:", "VT100    "},
        {"MODE:", "MODEM  "},
        {"PASSWORD:", "******    "},
        {"META FILE:", "NHMAC   "},
        {"KBD FILE:", "        "},
        {"NOTE FILE:", "NHNOTE  "},
    };
    Key(kEnter);
    Check([&] {
        EXPECT_TRUE(Cells(5, 7, "\xC9", kAccent));
        EXPECT_TRUE(Cells(5, 47, "\xBB", kAccent));
        EXPECT_TRUE(Cells(22, 7, "\xC8" + std::string(39, '\xCD') + "\xBC", kAccent));
        // The title takes 18 of the 39 columns inside the frame. Of the 21 left over, 10 go before
        // it, so it starts at 8 + 10 = 18.
        EXPECT_TRUE(Cells(5, 18, "\xB5 Revise Entry 1 \xC6", kAccent));
        EXPECT_EQ(Text(5, 8, 10), std::string(10, '\xCD'));
        for (int n = 0; n < 16; ++n) {
            const int row = 6 + n;
            // Labels are right-aligned to end in column 20. "BAUD:" has 5 characters, so 8 blanks
            // fill columns 8 to 15 and the label starts at 21 - 5 = 16.
            const int width = static_cast<int>(std::string_view(lines[n].label).size());
            EXPECT_TRUE(Cells(row, 7, "\xBA", kAccent));
            EXPECT_TRUE(Cells(row, 8, std::string(13 - width, ' '), kText));
            EXPECT_TRUE(Cells(row, 21 - width, lines[n].label, kAccent));
            EXPECT_TRUE(Cells(row, 21, " ", kText));
            EXPECT_TRUE(Cells(row, 22, lines[n].field, n == 0 ? kBar : kText));
            // The first column after the field. For the one-digit DATA BITS it is 23, and 47 - 23
            // = 24 blanks reach up to the frame.
            const int end = 22 + static_cast<int>(lines[n].field.size());
            EXPECT_TRUE(Cells(row, end, std::string(47 - end, ' '), kText));
            EXPECT_TRUE(Cells(row, 47, "\xBA", kAccent));
            // The shadow lies one row down and two columns right of the frame, hence row + 1 and
            // the two columns just past column 47.
            EXPECT_EQ(Attribute(row + 1, 48), 0x08);  // the shadow
            EXPECT_EQ(Attribute(row + 1, 49), 0x08);
        }
        // Below the frame the shadow covers columns 9 to 49. Column 8 lies left of it and must
        // keep the list's own colour.
        EXPECT_EQ(Attribute(23, 9), 0x08);
        EXPECT_EQ(Attribute(23, 49), 0x08);
        EXPECT_EQ(Attribute(23, 8), kText);
        EXPECT_EQ(pc_.screen.cursor().row, 6);
        EXPECT_EQ(pc_.screen.cursor().column, 22);
        EXPECT_TRUE(pc_.screen.cursor().visible);
    });
    Key(kEsc);  // abandons: no questions
    Check([&] {
        // With the form gone, row 5 shows the list's entry 2 again, where the form's top border
        // was.
        EXPECT_EQ(Text(5, 7, 13), "Copper Kettle");
        EXPECT_FALSE(pc_.screen.cursor().visible);
    });
    RunAndLeave(false, false);
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, EachMenuOpensInItsPlaceOnTheCurrentValue) {
    struct Menu {
        const char* field;
        int top, left, bottom, right;
        int barRow;
        const char* barText;
    };
    // The corners are those of the frame and barRow is a screen row. BAUD's items start on row 9,
    // so a bar on row 13 means 9600 is the fifth. TERMINAL shows a group under its bar, since
    // VT100 is one level further down.
    const Menu menus[] = {
        {"BAUD", 8, 31, 18, 40, 13, " 9600   "},
        {"PARITY", 9, 31, 15, 39, 10, " NONE  "},
        {"DUPLEX", 12, 31, 15, 38, 13, " FULL "},
        {"PORT", 8, 31, 18, 41, 9, " DEFAULT "},
        {"PROTOCOL", 2, 31, 21, 47, 4, " ZMODEM        "},
        {"TERMINAL", 11, 36, 20, 49, 12, " VT/ANSI... "},
        {"MODE", 17, 31, 20, 40, 18, " MODEM  "},
    };
    auto checkMenu = [this](const Menu& menu) {
        // The menu is copied into the check, which runs long after this lambda has returned.
        Check([this, menu] {
            SCOPED_TRACE(menu.field);
            EXPECT_TRUE(Cells(menu.top, menu.left, "\xC9", kText));
            EXPECT_TRUE(Cells(menu.bottom, menu.right, "\xBC", kText));
            EXPECT_TRUE(Cells(menu.barRow, menu.left + 1, menu.barText, kBar));
            EXPECT_EQ(Attribute(menu.bottom + 1, menu.right + 2), 0x08);
        });
        // Queued after the check, this Esc leads to the next field, so two calls in a row cover
        // two neighbouring menu fields without a key between them.
        Key(kEsc);
    };
    Key(kEnter);
    TabToBaud();
    checkMenu(menus[0]);
    checkMenu(menus[1]);  // Esc in a menu moves on, into the next menu field
    Check([this] { EXPECT_TRUE(ActiveRow(10)); });
    Key(kTab);
    Key(kTab);
    checkMenu(menus[2]);
    checkMenu(menus[3]);
    Check([this] { EXPECT_TRUE(ActiveRow(14)); });
    Key(kTab);
    checkMenu(menus[4]);
    checkMenu(menus[5]);
    checkMenu(menus[6]);
    Check([this] {
        EXPECT_TRUE(ActiveRow(18));
        // Seven menus were left with Esc, and the values must still be those the form opened with.
        EXPECT_EQ(Text(8, 22, 4), "9600");
        EXPECT_EQ(Text(16, 22, 5), "VT100");
    });
    // PASSWORD is a plain field, so here Esc abandons the whole form instead of moving on.
    Key(kEsc);
    RunAndLeave(false, false);
}

TEST_F(EntryFormTest, ChoosingAdd31StoresTheAdm31) {
    Key(kEnter);
    ToTerminal();
    // The bar starts on the VT/ANSI group in row 12, and four steps down bring it to row 16.
    for (int n = 0; n < 4; ++n) {
        Key(kDown);  // the ADM... group
    }
    Key(kEnter);
    Check([this] {
        // The sub-menu opens at the same top left corner as the group menu, but its size follows
        // its own items.
        EXPECT_TRUE(Cells(11, 36, "\xC9", kText));
        EXPECT_TRUE(Cells(15, 47, "\xBC", kText));
        EXPECT_TRUE(Cells(12, 37, " ADM 3A   ", kBar));  // not the current group: first item
        EXPECT_TRUE(Cells(14, 37, " ADD 31   ", kText));
    });
    // Only one item of this sub-menu answers to "1", so the key chooses it without Enter. The item
    // reads ADD 31, while the field then shows ADM 31.
    Type("1");
    Check([this] { EXPECT_TRUE(Cells(16, 22, "ADM 31   ", kText)); });
    Key(kEsc);  // MODE's menu
    Key(kCtrlEnter);
    // The answers come in the order of the questions: "n" leaves the last date and total alone,
    // "y" accepts the entry.
    Type("n");
    Type("y");
    RunAndLeave(true, true);
    sample_.entries[0].Emulation = 22;
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, TheTerminalSubMenuOpensOnTheCurrentTerminal) {
    Key(kEnter);
    ToTerminal();
    Key(kEnter);  // the VT/ANSI group, which holds VT100
    Check([this] {
        EXPECT_TRUE(Cells(11, 36, "\xC9", kText));
        EXPECT_TRUE(Cells(19, 47, "\xBC", kText));
        EXPECT_TRUE(Cells(13, 37, " VT 100   ", kBar));
    });
    // One Esc leaves both menu levels. It doesn't go back to the group menu.
    Key(kEsc);  // Esc in the sub-menu keeps the terminal and moves on
    Check([this] {
        EXPECT_EQ(Text(16, 22, 9), "VT100    ");
        EXPECT_TRUE(Cells(18, 32, " MODEM  ", kBar));  // MODE's menu is open
    });
    Key(kEsc);
    Key(kEsc);  // abandon the form
    RunAndLeave(false, false);
}

TEST_F(EntryFormTest, VT52IsShownWithoutItsSpace) {
    Key(kEnter);
    ToTerminal();
    Type("v");  // the VT/ANSI group
    Type("5");  // VT 52
    // The menu item is written "VT 52", so the text shown in the field can't simply be copied from
    // the menu.
    Check([this] { EXPECT_EQ(Text(16, 22, 9), "VT52     "); });
    Key(kEsc);
    Key(kCtrlEnter);
    Type("n");
    Key(kEnter);  // accept: the default
    RunAndLeave(true, true);
    sample_.entries[0].Emulation = 1;
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, TheNumberIsStoredTrimmedAndUpperCased) {
    Key(kEnter);
    Key(kTab);
    Key(pc::key::Ctrl('y'));  // empties the field
    Type("  1-800-call-now ");
    // Letters become capitals as they are typed, but the outer spaces stay in the field. They are
    // trimmed only when the entry is stored.
    Check([this] { EXPECT_EQ(Text(7, 22, 20), "  1-800-CALL-NOW    "); });
    Key(kCtrlEnter);
    Type("n");
    Type("y");
    RunAndLeave(true, true);
    sample_.entries[0].PhoneNumber.Set("1-800-CALL-NOW");
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, TheClosingQuestions) {
    Key(kEnter);
    Key(kCtrlEnter);
    Check([this] {
        EXPECT_TRUE(Cells(13, 30, "\xC9" + std::string(38, '\xCD') + "\xBB", kAccent));
        // The question is 34 characters long from column 31, so its answer stands at 31 + 34 = 65.
        // The second question has 26, which puts its answer at 57.
        EXPECT_TRUE(Cells(14, 31, " CLEAR LAST DATE AND TOTAL? (Y/N) ", kText));
        EXPECT_TRUE(Cells(14, 65, "No", kAccent));
        // The second question's row stays blank until the first has been answered.
        EXPECT_EQ(Text(15, 31, 38), std::string(38, ' '));
        EXPECT_TRUE(Cells(16, 30, "\xC8" + std::string(38, '\xCD') + "\xBC", kAccent));
        EXPECT_EQ(pc_.screen.cursor().row, 14);
        EXPECT_EQ(pc_.screen.cursor().column, 65);
    });
    Type("q");  // ignored
    Type("Y");
    Check([this] {
        EXPECT_TRUE(Cells(14, 65, "Yes", kAccent));
        EXPECT_TRUE(Cells(15, 31, " ACCEPT THIS ENTRY? (Y/N) ", kText));
        EXPECT_TRUE(Cells(15, 57, "Yes", kAccent));
        EXPECT_EQ(pc_.screen.cursor().column, 57);
    });
    Key(kEnter);
    RunAndLeave(true, true);
    // Clearing writes a date of zeros, not an empty string.
    sample_.entries[0].LastCallDate.Set("00/00/00");
    sample_.entries[0].TotalCalls = 0;
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(EntryFormTest, NoAndNoChangesNothing) {
    Key(kEnter);
    Key(pc::key::Ctrl('y'));
    Type("SOMETHING ELSE");
    Key(kCtrlEnter);
    // Yes to clearing followed by no to accepting must drop the clearing as well as the edited
    // name.
    Type("y");
    Type("n");
    Check([this] { EXPECT_TRUE(Cells(4, 7, "NIGHTHAWK BBS", 0x71)); });
    RunAndLeave(false, false);  // no save question: nothing changed
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

// Accepting sets the changed mark without comparing the old and new values, so the save question
// comes although the file ends up with the same bytes.
TEST_F(EntryFormTest, AcceptingWithoutAnEditCountsAsAChange) {
    Key(kEnter);
    Key(kCtrlEnter);
    Type("n");
    Type("y");
    RunAndLeave(true, true);  // the save question comes
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, EnterOnTheLastFieldCompletesTheForm) {
    for (int n = 0; n < 11; ++n) {
        Key(kDown);  // entry 12
    }
    Key(kEnter);
    // One more character than for entry 1 still gives column 18: (39 - 19) / 2 = 10 columns before
    // the title.
    Check([this] { EXPECT_TRUE(Cells(5, 18, "\xB5 Revise Entry 12 \xC6", kAccent)); });
    // Ctrl+End goes straight to NOTE FILE, the last field. Enter there starts the closing
    // questions, as Ctrl+Enter does from any field used in these tests.
    Key(kCtrlEnd);
    Type("notes");
    Check([this] { EXPECT_EQ(Text(21, 22, 8), "NOTES   "); });
    Key(kEnter);
    Type("n");
    Type("y");
    RunAndLeave(true, true);
    sample_.entries[11].NoteFile.Set("NOTES");
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, UpIntoAMenuFieldOpensItsMenuAndComesBackDown) {
    Key(kEnter);
    TabToBaud();
    Key(kEsc);
    Key(kEsc);  // now on DATA BITS
    Type("9");  // refused: only 7 or 8
    // The digit replaces the 8 and the field stays active, so the Up that follows reaches PARITY.
    Type("7");
    Key(kUp);  // PARITY: its menu opens
    Check([this] { EXPECT_TRUE(Cells(10, 32, " NONE  ", kBar)); });
    Type("e");
    Check([this] {
        EXPECT_TRUE(ActiveRow(10));  // back on DATA BITS
        EXPECT_EQ(Text(9, 22, 6), "EVEN  ");
        EXPECT_EQ(Text(10, 22, 1), "7");
    });
    Key(kCtrlEnter);
    Type("n");
    Type("y");
    RunAndLeave(true, true);
    EXPECT_EQ(Beeps(), 1);  // the refused 9
    sample_.entries[0].Parity = 2;
    sample_.entries[0].DataBits = 7;
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, ProtocolZeroOpensTheMenuOnItsFirstItemAndEscKeepsIt) {
    Key(kDown);
    Key(kDown);  // THE LIGHTHOUSE, protocol 0
    Key(kEnter);
    Check([this] { EXPECT_EQ(Text(15, 22, 14), "NONE          "); });
    ToProtocol();
    // Protocol 0 shows as NONE and the bar falls back to the first item, XMODEM. Esc must not
    // store the item under the bar.
    Check([this] { EXPECT_TRUE(Cells(3, 32, " XMODEM        ", kBar)); });
    Key(kEsc);
    Key(kEsc);  // TERMINAL
    Key(kEsc);  // MODE
    Check([this] { EXPECT_EQ(Text(15, 22, 14), "NONE          "); });
    Key(kCtrlEnter);
    Type("n");
    Type("y");
    RunAndLeave(true, true);
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

TEST_F(EntryFormTest, EveryMenuStoresItsCode) {
    Key(kEnter);
    TabToBaud();
    // A key shared by several items only moves the bar, so Enter is needed. The letters below
    // belong to one item each and choose at once.
    Type("1");  // 1200, 19200 and 115200 share it: the bar moves to the next, 19200
    Key(kEnter);
    Type("m");  // MARK
    Key(kTab);  // STOP BITS
    Type("0");
    Key(kTab);  // DUPLEX
    // Choosing HALF moves on to PORT, whose menu opens by itself, so the "8" goes straight into
    // that menu.
    Type("h");
    Type("8");  // PORT: COM8
    Key(kTab);  // SCRIPT -> PROTOCOL
    Type("r");  // RAW ASCII
    Type("w");  // TERMINAL: WYSE...
    Type("7");  // WYSE 75
    Type("d");  // MODE: DIRECT
    Check([this] {
        EXPECT_EQ(Text(8, 22, 7), "19200  ");
        EXPECT_EQ(Text(9, 22, 6), "MARK  ");
        EXPECT_EQ(Text(12, 22, 5), "HALF ");
        EXPECT_EQ(Text(13, 22, 8), "COM8    ");
        EXPECT_EQ(Text(15, 22, 14), "RAW ASCII     ");
        EXPECT_EQ(Text(16, 22, 9), "WYSE 75  ");
        EXPECT_EQ(Text(17, 22, 7), "DIRECT ");
        EXPECT_TRUE(ActiveRow(18));
    });
    Key(kCtrlEnter);
    Type("n");
    Type("y");
    RunAndLeave(true, true);
    auto& entry = sample_.entries[0];
    // The file holds codes, not the texts shown: MARK becomes 3 and RAW ASCII 18, while STOP BITS
    // keeps the digit typed.
    entry.BaudRate = 5;
    entry.Parity = 3;
    entry.StopBits = 0;
    entry.Duplex = 1;
    entry.Port = 8;
    entry.Protocol = 18;
    entry.Emulation = 8;
    entry.Mode = 1;
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), Expected(sample_)));
}

}  // namespace
}  // namespace odx
