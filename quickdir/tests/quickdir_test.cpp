// The whole program against the headless PC: keys queued, screens read back, files compared.

#include "quickdir/quickdir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <utility>
#include <vector>

#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"
#include "quickdir/tests/fixture.h"

namespace quickdir {
namespace {

using namespace pc::key;

dirfile::DirectoryEntry Named(const char* name, const char* phone) {
    dirfile::DirectoryEntry entry;
    // Fields not set below must be blank, as the tests rely on defaults such as baud code 2 and
    // the date 00/00/00.
    dirfile::ClearEntry(entry);
    entry.Name.Set(name);
    entry.PhoneNumber.Set(phone);
    return entry;
}

class QuickdirTest : public ::testing::Test {
  protected:
    // Entries 1 and 3 have just a name and phone, entry 2 has every field set, and the other 197
    // are blank. `original` keeps the bytes so later checks can tell what a run changed.
    QuickdirTest() {
        original =
            testing::DirectoryBytes({Named("NIGHTHAWK BBS", "1-212-555-0101"), testing::FullEntry(),
                                     Named("Copper Kettle", "555-0102")});
        folder.Write("KESTRL.DIR", original);
    }

    int Run(const std::vector<std::string>& arguments) {
        // Qualified, because the member function of the same name hides the program's entry point.
        return quickdir::Run(pc.devices(), arguments);
    }
    // Dismisses the title box.
    void SkipTitle() { pc.keyboard.Push(kSpace); }
    // Title, then entry `k` (from 1) picked from the list of KESTRL.DIR.
    void OpenEntry(int k) {
        // The title box takes one key before the list reads any.
        SkipTitle();
        PickEntry(k);
    }
    // Moves down k - 1 lines from where the bar stands, so `k` is an entry number only while the
    // bar is on the first line.
    void PickEntry(int k) {
        for (int i = 1; i < k; ++i) {
            pc.keyboard.Push(kDown);
        }
        pc.keyboard.Push(kEnter);
    }
    // Esc at the list and Y: the run ends with status 0.
    void LeaveList() {
        pc.keyboard.Push(kEsc);
        pc.keyboard.Type("y");
    }
    void Keys(uint16_t key, int times) {
        for (int i = 0; i < times; ++i) {
            pc.keyboard.Push(key);
        }
    }
    // A check of the screen when the program reads the key queued next; every check queued
    // must have run, and every key been read, by the end of the test.
    void Check(std::function<void()> check) {
        // Counted when queued and again when run: a check that a short run never reaches would
        // otherwise pass unseen.
        ++checks_queued_;
        pc.keyboard.Then([this, check = std::move(check)] {
            ++checks_run_;
            check();
        });
    }
    // Covers just the fixture's own `pc`, not another Headless that a test builds for itself.
    void TearDown() override {
        EXPECT_EQ(checks_run_, checks_queued_) << "checks left unreached";
        EXPECT_EQ(pc.keyboard.KeysLeft(), 0) << "keys left unread";
    }

    bool Shows(const std::string& text) const { return pc.Dump().find(text) != std::string::npos; }
    std::string Text(int row, int column, int count) const {
        return pc.screen.Text(row, column, count);
    }
    uint8_t Attribute(int row, int column) const { return pc.Attribute(row, column); }
    ::testing::AssertionResult AllAttribute(int row, int column, int count,
                                            uint8_t attribute) const {
        for (int c = column; c < column + count; ++c) {
            if (pc.Attribute(row, c) != attribute) {
                return ::testing::AssertionFailure()
                       << "row " << row << " column " << c << " has " << std::hex
                       << int(pc.Attribute(row, c)) << "\n"
                       << pc.Dump();
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Entry n (from 0) as the file now holds it.
    dirfile::DirectoryEntry EntryNow(std::size_t n) const {
        const std::string bytes = folder.Read("KESTRL.DIR");
        return dirfile::DecodeEntry(reinterpret_cast<const uint8_t*>(bytes.data()) +
                                    dirfile::EntryOffset(n));
    }
    // True when the file differs from the original at most in entry n's bytes.
    ::testing::AssertionResult OnlyEntryChanged(std::size_t n) const {
        const std::string now = folder.Read("KESTRL.DIR");
        const std::size_t from = dirfile::EntryOffset(n);
        const std::size_t to = from + dirfile::kEntrySize;
        // The sizes are compared first: with a file cut short, substr would throw when its start
        // lies past the end.
        if (now.size() != original.size() || now.substr(0, from) != original.substr(0, from) ||
            now.substr(to) != original.substr(to)) {
            return ::testing::AssertionFailure() << "bytes outside entry " << n << " changed";
        }
        return ::testing::AssertionSuccess();
    }

    dos::testing::TempFolder folder;
    // Lets the tests name files without a path. It is declared after `folder`, whose path it
    // needs, and goes before it on destruction.
    dos::testing::InFolder in_folder{folder.path()};
    pc::Headless pc;
    std::string original;

  private:
    int checks_queued_ = 0;
    int checks_run_ = 0;
};

// --- Title phase --------------------------------------------------------------------------

TEST_F(QuickdirTest, TitleBoxOverTheShadedScreen) {
    // The check runs when the title box asks for its key, so the screen is seen with the box still
    // up.
    Check([&] {
        EXPECT_EQ(Text(0, 0, 80), std::string(80, '\xB0'));
        EXPECT_TRUE(AllAttribute(0, 0, 80, 0x1F));
        EXPECT_EQ(Text(22, 0, 80), std::string(80, '\xB0'));
        EXPECT_EQ(Text(23, 0, 80), std::string(35, ' ') + "Alt-X Exit" + std::string(35, ' '));
        EXPECT_TRUE(AllAttribute(23, 0, 35, 0x2B));
        EXPECT_TRUE(AllAttribute(23, 35, 10, 0x1B));
        EXPECT_TRUE(AllAttribute(23, 45, 35, 0x2B));
        EXPECT_EQ(Text(24, 0, 80), std::string(80, ' '));  // the last row is left alone
        // The box: rows 8 to 15, columns 9 to 69, with its shadow.
        EXPECT_EQ(Text(8, 9, 1), "\xC9");
        EXPECT_EQ(Text(15, 69, 1), "\xBC");
        EXPECT_EQ(Text(9, 10, 59),
                  std::string(15, ' ') + "Kestrel 2.01 Directory Editor" + std::string(15, ' '));
        EXPECT_TRUE(AllAttribute(9, 9, 61, 0x5F));
        // The shadow lies one row down and two columns to the right, so under a box of columns 9
        // to 69 it covers 11 to 71 of row 16.
        EXPECT_TRUE(AllAttribute(16, 11, 61, 0x08));
        EXPECT_TRUE(AllAttribute(12, 70, 2, 0x08));
        // The border holds a compile date and time that differ from build to build, so its form is
        // matched, with a blank allowed before a one-digit day.
        const std::string bottom = Text(15, 9, 61);
        std::smatch credit;
        ASSERT_TRUE(std::regex_search(
            bottom, credit,
            std::regex(R"(\{ Compiled - [A-Z][a-z]{2} [ 0-9]\d \d{4}, \d\d:\d\d:\d\d \})")))
            << bottom;
        // With 36 characters of credit in 61 columns, (61 - 36) / 2 puts the start at column 12 of
        // the border.
        EXPECT_EQ(credit.position(0), (61 - credit.length(0)) / 2);  // centred on the border
        EXPECT_FALSE(pc.screen.cursor().visible);
    });
    SkipTitle();
    // A name without the .DIR extension ends the run right after the title, which keeps the later
    // phases out of this test.
    EXPECT_EQ(Run({"NOTES.TXT"}), 0);
    EXPECT_EQ(Text(9, 10, 10), std::string(10, '\xB0'));  // the box has gone
    EXPECT_TRUE(pc.screen.cursor().visible);
}

TEST_F(QuickdirTest, TitleWaitsSeventyTwoTicksOrForAKey) {
    EXPECT_EQ(Run({"NOTES.TXT"}), 0);
    EXPECT_EQ(pc.clock.Ticks(), 72);

    pc::Headless other;
    other.keyboard.Pause(10);
    other.keyboard.Push(kSpace);
    EXPECT_EQ(quickdir::Run(other.devices(), {"NOTES.TXT"}), 0);
    EXPECT_EQ(other.clock.Ticks(), 10);
    EXPECT_EQ(other.keyboard.KeysLeft(), 0);  // the key is consumed
}

// --- Arguments ----------------------------------------------------------------------------

TEST_F(QuickdirTest, NoArgumentOrTheWordKestrlInAnyCaseOpensTheChooser) {
    // Three spellings of the word are tried next to an empty list. Each case has its own PC, so no
    // key or screen is left from the one before.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"KESTRL"}, {"kestrl"}, {"KeStRl"}}) {
        pc::Headless run;
        run.keyboard.Push(kSpace);
        run.keyboard.Then([&] {
            EXPECT_NE(run.Dump().find("Please select the directory to edit"), std::string::npos);
        });
        run.keyboard.Push(kEsc);
        run.keyboard.Type("y");
        EXPECT_EQ(quickdir::Run(run.devices(), arguments), 0);
        EXPECT_EQ(run.keyboard.KeysLeft(), 0);
    }
    EXPECT_EQ(folder.Read("KESTRL.DIR"), original);
}

TEST_F(QuickdirTest, AnArgumentNamesTheFileWithoutRegardToCase) {
    // The file has mixed case and the argument is lower case; they match, and the bar shows the
    // argument's upper-case form, not the file's name.
    std::filesystem::rename(folder / "KESTRL.DIR", folder / "Phones.Dir");
    SkipTitle();
    Check([&] {
        EXPECT_EQ(Text(23, 2, 10), "PHONES.DIR");  // the argument in upper case
        EXPECT_EQ(Text(9, 15, 20), "#  1   NIGHTHAWK BBS");
    });
    LeaveList();
    EXPECT_EQ(Run({"phones.dir", "ignored"}), 0);
}

TEST_F(QuickdirTest, OfTwoNamesDifferingInCaseTheOneTypedIsOpened) {
    // Both files match the argument apart from case, and the bar reads the same for either, so the
    // first entry's name is what tells which was opened.
    folder.Write("phones.dir", original);
    folder.Write("PHONES.DIR", testing::DirectoryBytes({Named("OTHER FILE", "1")}));
    SkipTitle();
    Check([&] {
        EXPECT_EQ(Text(23, 2, 10), "PHONES.DIR");
        EXPECT_EQ(Text(9, 15, 20), "#  1   NIGHTHAWK BBS");
    });
    LeaveList();
    EXPECT_EQ(Run({"phones.dir"}), 0);
}

TEST_F(QuickdirTest, AnotherExtensionEndsQuietly) {
    // An extension one letter short, no dot, a further extension after .DIR, and an empty name.
    // Status 0 instead of 1 shows the name is turned away before any attempt to open it.
    for (const char* name : {"NOTES.TXT", "KESTRL.DI", "KESTRLDIR", "KESTRL.DIR.BAK", ""}) {
        pc::Headless run;
        run.keyboard.Push(kSpace);
        EXPECT_EQ(quickdir::Run(run.devices(), {name}), 0) << name;
        EXPECT_EQ(run.screen.Text(9, 10, 10), std::string(10, '\xB0')) << name;
    }
}

// --- Choosing the directory ---------------------------------------------------------------

TEST_F(QuickdirTest, ChooserWindowAndList) {
    SkipTitle();
    Check([&] {
        EXPECT_EQ(Text(1, 19, 1), "\xC9");
        EXPECT_EQ(Text(5, 59, 1), "\xBC");
        EXPECT_EQ(Text(3, 20, 39), "  Please select the directory to edit  ");
        EXPECT_TRUE(AllAttribute(3, 20, 39, 0x1F));
        EXPECT_TRUE(AllAttribute(6, 21, 41, 0x08));  // its shadow
        EXPECT_EQ(Text(8, 34, 1), "\xC9");
        EXPECT_EQ(Text(20, 48, 1), "\xBC");
        EXPECT_EQ(Text(9, 35, 13), "..\\          ");
        EXPECT_TRUE(AllAttribute(9, 35, 13, 0x2F));
        EXPECT_EQ(Text(10, 35, 13), "KESTRL.DIR   ");
        EXPECT_TRUE(AllAttribute(10, 35, 13, 0x1F));
    });
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);
    Check([&] { EXPECT_EQ(Text(23, 2, 12), "KESTRL.DIR  "); });
    LeaveList();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(QuickdirTest, ChooserMovesIntoFoldersAndEscNoShowsItAgainWhereItWas) {
    folder.Write("SUB/Phones.dir", original);
    SkipTitle();
    Keys(kDown, 1);  // ..\, SUB\, KESTRL.DIR
    pc.keyboard.Push(kEnter);
    // Esc and "n" while SUB is listed must bring back SUB, not the starting folder; Phones.dir on
    // row 10 proves it.
    pc.keyboard.Push(kEsc);
    Check([&] { EXPECT_TRUE(Shows("Are You Sure (Y/N)? ")); });
    pc.keyboard.Type("n");
    Check([&] { EXPECT_EQ(Text(10, 35, 10), "Phones.dir"); });
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);
    // A file picked in the chooser is shown with its folder and in its own case, unlike one named
    // by argument.
    Check([&] { EXPECT_EQ(Text(23, 2, 16), "SUB\\Phones.dir  "); });
    LeaveList();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(QuickdirTest, ChooserEscAndYesEndsWithNothingOpened) {
    SkipTitle();
    pc.keyboard.Push(kEsc);
    Check([&] {
        // The prompt centred in its 3 x 41 window, the answer cell after it.
        EXPECT_EQ(Text(12, 20, 39),
                  std::string(9, ' ') + "Are You Sure (Y/N)? " + " " + std::string(9, ' '));
        // The inside starts at column 20, so 9 blanks and the 20 characters of the prompt put the
        // answer cell at 49.
        EXPECT_EQ(Attribute(12, 49), 0x3E);
        EXPECT_EQ(pc.screen.cursor().row, 12);
        EXPECT_EQ(pc.screen.cursor().column, 49);
        EXPECT_TRUE(pc.screen.cursor().visible);
    });
    pc.keyboard.Push(Alt('x'));  // an ordinary key here: the chooser shows again
    pc.keyboard.Push(kEsc);
    pc.keyboard.Type("Y");
    EXPECT_EQ(Run({}), 0);
    EXPECT_FALSE(Shows("Please select the Entry to edit"));
}

TEST_F(QuickdirTest, AChooserThatCannotListEndsWithANotice) {
    folder.MakeFolder("SUB");
    SkipTitle();
    // The chooser has already listed SUB when this runs, so Enter picks a folder that no longer
    // exists. DOS error 3 is path not found.
    Check([&] { std::filesystem::remove(folder / "SUB"); });  // gone before it is listed
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);
    Check([&] { EXPECT_TRUE(Shows("The folder cannot be listed (DOS error 3).")) << pc.Dump(); });
    pc.keyboard.Push(kSpace);
    EXPECT_EQ(Run({}), 1);
}

// --- Refusals and the fatal error box -----------------------------------------------------

TEST_F(QuickdirTest, AFileOfAnotherSizeIsRefusedBeforeAnythingIsRead) {
    // 23049 and 23051 lie one byte either side of 23050; 15050 gets a message of its own, naming
    // version 1.
    for (std::size_t size : {23049u, 23051u, 0u, 15050u}) {
        const std::string bytes(size, 'x');
        folder.Write("OTHER.DIR", bytes);
        pc::Headless run;
        run.keyboard.Push(kSpace);
        run.keyboard.Then([&] {
            const std::string screen = run.Dump();
            EXPECT_NE(screen.find(size == 15050u ? "This is a version-1 dialing directory:"
                                                 : "Not a version-2 dialing directory"),
                      std::string::npos)
                << screen;
            EXPECT_NE(screen.find("OTHER.DIR"), std::string::npos);
            EXPECT_NE(screen.find("Press any key . . ."), std::string::npos);
            // The size is judged before any loading starts, so the reading window must not have
            // appeared.
            EXPECT_EQ(screen.find("Reading Entry"), std::string::npos);
        });
        run.keyboard.Push(kSpace);
        EXPECT_EQ(quickdir::Run(run.devices(), {"other.dir"}), 1) << size;
        EXPECT_EQ(folder.Read("OTHER.DIR"), bytes);
    }
    // A folder whose name ends in .DIR passes the extension test and must be stopped by the same
    // refusal.
    folder.MakeFolder("FOLDER.DIR");
    SkipTitle();
    Check([&] { EXPECT_TRUE(Shows("Not a version-2 dialing directory")); });
    pc.keyboard.Push(kSpace);
    EXPECT_EQ(Run({"FOLDER.DIR"}), 1);
}

TEST_F(QuickdirTest, AFileThatCannotBeOpenedEndsInTheFatalErrorBox) {
    SkipTitle();
    Check([&] {
        // The box spans columns 17 to 61, leaving 43 cells inside: 6 for the word ERROR: and 37 in
        // the other attribute.
        EXPECT_EQ(Text(8, 17, 1), "\xC9");
        EXPECT_EQ(Text(15, 61, 1), "\xBC");
        EXPECT_EQ(Text(9, 18, 43), "ERROR: Error opening Directory file" + std::string(8, ' '));
        EXPECT_TRUE(AllAttribute(9, 18, 6, 0x4E));
        EXPECT_TRUE(AllAttribute(9, 24, 37, 0x4F));
        EXPECT_EQ(Text(10, 18, 13), "FILE:  p-load");
        EXPECT_EQ(Text(11, 18, 10), "LINE#: 140");
        EXPECT_EQ(Text(12, 18, 43), std::string(43, ' '));
        EXPECT_EQ(Text(13, 18, 26), "       Press any key . . .");
    });
    pc.keyboard.Push(Alt('x'));  // read plainly: any key closes the box
    // Run returns here, where Alt-X at the kit's own key reads would end the process.
    EXPECT_EQ(Run({"MISSING.DIR"}), 1);
    EXPECT_TRUE(pc.screen.cursor().visible);
    EXPECT_FALSE(Shows("Press any key"));
}

// --- The entry list -----------------------------------------------------------------------

TEST_F(QuickdirTest, EntryListWithItsHeadingAndTheStatusBar) {
    SkipTitle();
    Check([&] {
        // The bar is 12 + 22 + 12 + 34 = 80 cells, with the exit hint and its blanks starting at
        // column 34.
        EXPECT_EQ(Text(23, 0, 80),
                  "  KESTRL.DIR" + std::string(22, ' ') + " Alt-X Exit " + std::string(34, ' '));
        EXPECT_TRUE(AllAttribute(23, 2, 10, 0x2B));
        EXPECT_TRUE(AllAttribute(23, 34, 12, 0x1B));
        EXPECT_EQ(Text(3, 20, 39), "    Please select the Entry to edit    ");
        // The list: from row 8, column 14 to row 20, as wide as its lines.
        EXPECT_EQ(Text(8, 14, 1), "\xC9");
        EXPECT_EQ(Text(8, 15, 53), "< # >  < Entry Name >                     < Phone # >");
        EXPECT_TRUE(AllAttribute(8, 15, 53, 0x4F));
        EXPECT_EQ(Text(8, 68, 1), "\xBB");
        EXPECT_EQ(Text(20, 68, 1), "\xBC");
        EXPECT_EQ(Text(9, 15, 53), "#  1   NIGHTHAWK BBS                  1-212-555-0101 ");
        EXPECT_TRUE(AllAttribute(9, 15, 53, 0x2F));
        EXPECT_EQ(Text(11, 15, 53), "#  3   Copper Kettle                        555-0102 ");
        EXPECT_TRUE(AllAttribute(11, 15, 53, 0x1F));
        EXPECT_EQ(Text(19, 15, 7), "# 11   ");
        EXPECT_TRUE(AllAttribute(21, 16, 55, 0x08));  // its shadow
    });
    // With eleven lines in view, thirty pages are more than 200 entries need, so this also shows
    // that the bar stops at the end and does not wrap.
    Keys(kPgDn, 30);  // to the last line
    Check([&] { EXPECT_EQ(Text(19, 15, 8), "#200    "); });
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
}

TEST_F(QuickdirTest, EscNoAtTheListShowsItAgain) {
    SkipTitle();
    pc.keyboard.Push(kEsc);
    pc.keyboard.Type("x");
    Check([&] { EXPECT_EQ(Text(9, 15, 7), "#  1   "); });
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
}

// --- The entry form -----------------------------------------------------------------------

TEST_F(QuickdirTest, FormShowsTheEntry) {
    OpenEntry(2);
    // Labels take 13 cells from column 16, so fields start at column 29.
    Check([&] {
        EXPECT_EQ(Text(1, 14, 1), "\xC9");
        EXPECT_EQ(Text(20, 64, 1), "\xBC");
        EXPECT_EQ(Text(20, 18, 12), "[F9 - Abort]");
        EXPECT_TRUE(AllAttribute(20, 18, 12, 0x1B));
        EXPECT_EQ(Text(20, 50, 12), "[F10 - Save]");
        EXPECT_TRUE(AllAttribute(20, 50, 12, 0x1B));
        const char* rows[] = {
            "        Name MIDNIGHT OIL            ",
            "       Phone 1-212-555-0105      ",
            "        Baud 19200 ",
            "      Parity EVEN ",
            "   Data Bits 7",
            "   Stop Bits 0",
            "      Duplex HALF",
            " Script File OIL     ",
            "Last on date 01/02/93",
            " Total calls 1234  ",
            "    Protocol EXTPROTO1    ",
            "    Terminal WYSE 100",
            "        Mode DIRECT",
            "    Password ****      ",
            "  Macro file OILMAC  ",
            "  Kybrd file OILKEY  ",
            "    COM port COM8   ",
            "   Note file OILNOTES",
        };
        // Each row is compared over its own length, since the fields differ in width; the password
        // shows as stars.
        for (int row = 0; row < 18; ++row) {
            const std::string expected = rows[row];
            EXPECT_EQ(Text(2 + row, 16, static_cast<int>(expected.size())), expected) << row;
            EXPECT_TRUE(AllAttribute(2 + row, 16, 13, 0x2B)) << row;
        }
        EXPECT_TRUE(AllAttribute(2, 29, 24, 0x3E));  // the active field
        EXPECT_TRUE(AllAttribute(3, 29, 20, 0x1F));
        EXPECT_EQ(pc.screen.cursor().row, 2);
        EXPECT_EQ(pc.screen.cursor().column, 29);
    });
    pc.keyboard.Push(kEsc);  // does nothing in the form
    pc.keyboard.Push(F(9));
    pc.keyboard.Type("y");
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    EXPECT_EQ(folder.Read("KESTRL.DIR"), original);
}

TEST_F(QuickdirTest, F10WritesTheEntryAtOnceInItsOwnBytes) {
    OpenEntry(3);
    // Ctrl-Y empties the field, so the new name does not mix with the old.
    pc.keyboard.Push(Ctrl('y'));
    pc.keyboard.Type("Copper Pot");
    pc.keyboard.Push(kEnter);
    pc.keyboard.Push(kEnter);  // into the baud list, on 2400
    Check([&] {
        EXPECT_EQ(Text(8, 50, 1), "\xC9");
        EXPECT_EQ(Text(18, 57, 1), "\xBC");
        // Row 9 holds code 0, so a blank entry's code 2 puts the bar on row 11, and two Ups reach
        // 300, code 0.
        EXPECT_EQ(Text(11, 51, 6), "2400  ");
        EXPECT_TRUE(AllAttribute(11, 51, 6, 0x2F));
        EXPECT_TRUE(AllAttribute(12, 51, 6, 0x1F));
    });
    Keys(kUp, 2);
    pc.keyboard.Push(kEnter);  // 300
    Check([&] {
        EXPECT_EQ(Text(4, 29, 6), "300   ");
        // Taking a baud rate moves straight on to the parity list, without a key in between.
        EXPECT_EQ(Text(11, 51, 5), "EVEN ");  // the parity list is open, on NONE
        EXPECT_TRUE(AllAttribute(9, 51, 5, 0x2F));
    });
    pc.keyboard.Push(kEnter);
    pc.keyboard.Push(F(10));
    Check([&] {  // while the entry is written
        EXPECT_EQ(Text(12, 20, 39), std::string(13, ' ') + "Writing Entry" + std::string(13, ' '));
        EXPECT_TRUE(AllAttribute(12, 20, 39, 0x1F));
    });
    // The Esc also ends the notice early; it is not consumed there, so the list still gets it.
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    ASSERT_TRUE(OnlyEntryChanged(2));
    const dirfile::DirectoryEntry entry = EntryNow(2);
    EXPECT_EQ(entry.Name.Text(), "Copper Pot");
    EXPECT_EQ(entry.BaudRate, 0);
    // Saving pads an empty file name to eight blanks, even though the user did not touch the
    // field.
    EXPECT_EQ(entry.Script.Text(), "        ");
    EXPECT_EQ(entry.LastCallDate.Text(), "00/00/00");
}

// Under the size notice (a terminal below 80 x 25) Enter, a letter and F10 write nothing; each
// is dropped with a beep, and the list is back as it was once the terminal is large again.
TEST_F(QuickdirTest, KeysUnderTheSizeNoticeWriteNothing) {
    SkipTitle();
    pc::Screen::Cells list{};
    Check([&] {
        list = pc.screen.cells();
        pc.Resize(24, 79);
    });
    pc.keyboard.Push(kEnter);
    pc.keyboard.Type("x");
    pc.keyboard.Push(F(10));
    Check([&] {
        // Compared while the terminal is still too small: the keys under the notice have left the
        // list's cells as they were.
        EXPECT_EQ(pc.screen.cells(), list);
        pc.Resize(25, 80);
    });
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    EXPECT_EQ(folder.Read("KESTRL.DIR"), original);
    // One beep for each dropped key: Enter, "x" and F10.
    EXPECT_EQ(pc.speaker.tones().size(), 3u);
}

TEST_F(QuickdirTest, F9AndNoKeepsTheEditsForEveryEntryEdited) {
    for (int k : {1, 3}) {
        if (k == 1) {
            OpenEntry(k);
        } else {
            PickEntry(k);
        }
        pc.keyboard.Push(kEnd);
        pc.keyboard.Type("!");
        pc.keyboard.Push(F(9));
        Check([&] { EXPECT_TRUE(Shows("Are You Sure (Y/N)? ")); });
        pc.keyboard.Type("n");
        Check([&] { EXPECT_FALSE(Shows("Are You Sure")); });
        // After "n" the cursor must be where it was, so that "?" lands behind "!".
        pc.keyboard.Type("?");
        pc.keyboard.Push(F(10));
    }
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    EXPECT_EQ(EntryNow(0).Name.Text(), "NIGHTHAWK BBS!?");
    EXPECT_EQ(EntryNow(2).Name.Text(), "Copper Kettle!?");
}

TEST_F(QuickdirTest, CompletingAsksIsThisCorrectAndNoReturnsWithTheEdits) {
    OpenEntry(2);
    pc.keyboard.Push(Ctrl('y'));
    pc.keyboard.Type("OIL WELL");
    // One Enter for each of the 18 fields, with those on list fields taking the line under the
    // bar.
    Keys(kEnter, 18);  // through every field and on from the last
    // The question discards keys typed before it appears, so the answer has to arrive a tick
    // later.
    pc.keyboard.Pause(1);
    Check([&] {
        EXPECT_EQ(Text(10, 17, 1), "\xC9");
        EXPECT_EQ(Text(14, 61, 1), "\xBC");
        EXPECT_EQ(Text(12, 18, 43),
                  std::string(9, ' ') + "Is This Correct? (Y/N) Y" + std::string(10, ' '));
        EXPECT_TRUE(AllAttribute(12, 18, 32, 0x1B));
        // Column 18 plus 9 blanks plus 23 characters of prompt gives 50, the cell where Y is
        // already filled in.
        EXPECT_EQ(Attribute(12, 50), 0x3E);
        EXPECT_EQ(pc.screen.cursor().column, 50);
    });
    pc.keyboard.Type("n");
    Check([&] {
        EXPECT_FALSE(Shows("Is This Correct"));
        EXPECT_EQ(Text(2, 29, 8), "OIL WELL");
    });
    // The cursor is on the first cell and typing overwrites, so "OILNOTES" becomes "SILNOTES".
    pc.keyboard.Type("S");  // in the last field, where the form was left
    // Completes the form from the field it is in, without passing through the others.
    pc.keyboard.Push(kCtrlEnter);
    pc.keyboard.Type("n");  // typed ahead: discarded before the question
    pc.keyboard.Pause(1);
    pc.keyboard.Push(kEnter);  // the answer in place, Y
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    ASSERT_TRUE(OnlyEntryChanged(1));
    const dirfile::DirectoryEntry entry = EntryNow(1);
    EXPECT_EQ(entry.Name.Text(), "OIL WELL");
    EXPECT_EQ(entry.NoteFile.Text(), "SILNOTES");
    EXPECT_EQ(entry.BaudRate, 5);
    EXPECT_EQ(entry.Port, 8);
}

TEST_F(QuickdirTest, ListFieldsMoveOnInTheDirectionTheUserCame) {
    OpenEntry(2);
    Keys(kEnter, 4);  // Name, Phone, the baud list, the parity list: in Data Bits
    Check([&] { EXPECT_EQ(pc.screen.cursor().row, 6); });
    pc.keyboard.Push(kUp);  // into Parity going back: its list, then the baud list
    Check([&] { EXPECT_EQ(Text(14, 56, 1), "\xBC"); });  // the parity list, rows 8 to 14
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);                            // MARK, one below EVEN
    // After a pick the form goes on upward to Baud, not back down to Data Bits.
    Check([&] { EXPECT_EQ(Text(18, 57, 1), "\xBC"); });  // the baud list
    // Baud has a code from its table here; the next test shows Esc working when it has not.
    pc.keyboard.Push(kEsc);                              // not accepted in the pick windows
    pc.keyboard.Push(kEnter);
    Check([&] { EXPECT_EQ(pc.screen.cursor().row, 3); });  // in Phone
    pc.keyboard.Push(F(10));
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    EXPECT_EQ(EntryNow(1).Parity, 3);
    EXPECT_EQ(EntryNow(1).BaudRate, 5);
}

TEST_F(QuickdirTest, ACodeOutsideItsTableIsShownAndKeptUnlessAValueIsPicked) {
    dirfile::DirectoryEntry odd = testing::FullEntry();
    odd.BaudRate = 256;
    odd.Emulation = 77;
    original = testing::DirectoryBytes({odd});
    folder.Write("KESTRL.DIR", original);
    OpenEntry(1);
    Check([&] {
        EXPECT_EQ(Text(4, 29, 6), "?256  ");
        EXPECT_EQ(Text(13, 29, 8), "?77     ");
    });
    Keys(kEnter, 2);  // the baud list opens on its first line
    Check([&] { EXPECT_TRUE(AllAttribute(9, 51, 6, 0x2F)); });
    // Esc goes on to the parity list just as a pick would, with 256 left in place.
    pc.keyboard.Push(kEsc);    // keeps the code
    pc.keyboard.Push(kEnter);  // parity as it was
    Check([&] { EXPECT_EQ(Text(4, 29, 6), "?256  "); });
    // The seven are Data Bits, Stop Bits, the duplex list, Script File, Last on date, Total calls
    // and the protocol list.
    Keys(kEnter, 7);           // Data Bits to Protocol: in the terminal list
    pc.keyboard.Push(kEnter);  // picks its first line
    pc.keyboard.Push(kEnter);  // the mode list as it was
    pc.keyboard.Push(F(10));
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    EXPECT_EQ(EntryNow(0).BaudRate, 256);
    EXPECT_EQ(EntryNow(0).Emulation, 0);
}

// A click on a form field is the keys that take the cursor there field by field: the lists on
// the way open and keep their codes, and a list clicked on opens. Each case gives the same
// screen, cursor and file as its keys.
TEST_F(QuickdirTest, AClickOnAFormFieldIsTheKeysThatGoThere) {
    dirfile::DirectoryEntry odd = testing::FullEntry();
    odd.BaudRate = 256;  // outside its table, where the baud list takes Esc
    original = testing::DirectoryBytes({odd, testing::FullEntry()});
    struct Case {
        const char* name;
        int entry;
        std::vector<std::pair<int, int>> clicks;  // rows and columns
        std::vector<uint16_t> keys;
        std::vector<uint16_t> closing;  // after the screen is taken
    };
    // Name covers columns 29 to 52 and Phone 29 to 48, so 52 and 48 are still inside and 49 is
    // just past the end. Baud ends at 34. From Name to Data Bits the keys are Down to Phone, Down
    // into the baud list, and one Enter for each of the two lists.
    const Case cases[] = {
        {"down past two lists", 2, {{6, 29}}, {kDown, kDown, kEnter, kEnter}, {}},
        {"past a code outside its table", 1, {{6, 29}}, {kDown, kDown, kEsc, kEnter}, {}},
        {"up with no list between",
         2,
         {{7, 29}, {6, 29}},
         {kDown, kDown, kEnter, kEnter, kDown, kUp},
         {}},
        {"to the last cell of a field", 2, {{2, 52}, {3, 48}}, {kDown}, {}},
        {"up past lists",
         2,
         {{6, 29}, {3, 35}},
         {kDown, kDown, kEnter, kEnter, kCtrlHome, kDown},
         {}},
        {"onto a list field", 2, {{4, 34}}, {kDown, kDown}, {kEnter, kEnter}},
        {"a label, past a field's end, the current field", 2, {{3, 20}, {3, 49}, {2, 29}}, {}, {}},
    };
    struct Outcome {
        pc::Screen::Cells cells;
        pc::Cursor cursor;
        std::string file;
        bool operator==(const Outcome&) const = default;
    };
    auto run = [&](const Case& c, bool by_mouse) {
        // Each run saves with F10, so the file is put back first.
        folder.Write("KESTRL.DIR", original);
        OpenEntry(c.entry);
        for (const auto& [row, column] : c.clicks) {
            if (!by_mouse) {
                break;
            }
            pc::MouseEvent press;
            press.row = row;
            press.column = column;
            pc.keyboard.PushMouse(press);
            press.action = pc::MouseEvent::Action::Release;
            pc.keyboard.PushMouse(press);
        }
        for (const uint16_t key : by_mouse ? std::vector<uint16_t>{} : c.keys) {
            pc.keyboard.Push(key);
        }
        Outcome outcome;
        // Taken before the closing keys, so a list opened by the last click or key is still on the
        // screen.
        pc.keyboard.Then([&] {
            outcome.cells = pc.screen.cells();
            outcome.cursor = pc.screen.cursor();
        });
        // F10 is meant for the form itself, so lists still open are closed first.
        for (const uint16_t key : c.closing) {
            pc.keyboard.Push(key);
        }
        pc.keyboard.Push(F(10));
        pc.keyboard.Pause(20);  // past the "Writing Entry" notice
        LeaveList();
        EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
        outcome.file = folder.Read("KESTRL.DIR");
        return outcome;
    };
    // Entry 2 opened and saved with no other key, as a measure of no effect.
    Outcome untouched = run({"", 2, {}, {}, {}}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome by_keys = run(c, false);
        EXPECT_TRUE(run(c, true) == by_keys) << pc.Dump();
        // Guards against two runs that agree because neither did anything: a case with keys must
        // differ from the untouched run, and one without must equal it.
        EXPECT_EQ(by_keys == untouched, c.keys.empty());
    }
}

TEST_F(QuickdirTest, TheListIsNotRebuiltAfterASave) {
    OpenEntry(1);
    pc.keyboard.Push(Ctrl('y'));
    pc.keyboard.Type("RENAMED");
    pc.keyboard.Push(F(10));
    pc.keyboard.Pause(20);  // past the "Writing Entry" notice
    // The lines come from the load at the start, so the old name stays in view while the file
    // already has the new one.
    Check([&] { EXPECT_EQ(Text(9, 15, 20), "#  1   NIGHTHAWK BBS"); });
    LeaveList();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    EXPECT_EQ(EntryNow(0).Name.Text(), "RENAMED");
}

TEST_F(QuickdirTest, AnEntryFileGoneBeforeTheWriteIsFatal) {
    OpenEntry(1);
    // Runs at the form's first key read, when the entry has been loaded and the list built, so the
    // write is the first to miss the file.
    Check([&] { std::filesystem::remove(folder / "KESTRL.DIR"); });
    pc.keyboard.Push(F(10));
    Check([&] {
        EXPECT_TRUE(Shows("ERROR: Error opening Directory file"));
        EXPECT_TRUE(Shows("FILE:  p-write"));
        EXPECT_TRUE(Shows("LINE#: 32"));
    });
    pc.keyboard.Push(kSpace);
    EXPECT_EQ(Run({"KESTRL.DIR"}), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "KESTRL.DIR"));
}

TEST_F(QuickdirTest, AnEntryFileGoneBeforeTheReadIsFatal) {
    SkipTitle();
    // The list is already loaded at this point; Enter opens the file again for the entry, and 180
    // instead of 140 tells the two failures apart.
    Check([&] { std::filesystem::remove(folder / "KESTRL.DIR"); });
    pc.keyboard.Push(kEnter);
    Check([&] { EXPECT_TRUE(Shows("LINE#: 180")) << pc.Dump(); });
    pc.keyboard.Push(kSpace);
    EXPECT_EQ(Run({"KESTRL.DIR"}), 1);
}

// --- Alt-X --------------------------------------------------------------------------------

TEST_F(QuickdirTest, AltXAtAnyKitKeyReadEndsWithStatusOne) {
    const struct {
        const char* where;
        // These lead to the key read under test: for the pick window, one for the title, one for
        // the entry, then Enter through Name and Phone.
        std::vector<uint16_t> keys;
        std::vector<std::string> arguments;
    } cases[] = {
        {"title", {}, {"KESTRL.DIR"}},
        {"chooser", {kSpace}, {}},
        {"list", {kSpace}, {"KESTRL.DIR"}},
        {"form", {kSpace, kEnter}, {"KESTRL.DIR"}},
        {"pick window", {kSpace, kEnter, kEnter, kEnter}, {"KESTRL.DIR"}},
        {"is this correct", {kSpace, kEnter, kCtrlEnter}, {"KESTRL.DIR"}},
    };
    // EXPECT_EXIT runs its block in a child process, so the keys pushed there do not collect in
    // this test's own queue, which TearDown expects to be empty.
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                for (uint16_t key : c.keys) {
                    // The 10 added below separates the two endings: were Run to return 1 the
                    // status would be 11, so a status of 1 means the process ended inside Run.
                    pc.keyboard.Push(key);
                }
                pc.keyboard.Pause(1);  // not flushed by the question
                pc.keyboard.Push(Alt('x'));
                std::exit(Run(c.arguments) + 10);
            },
            ::testing::ExitedWithCode(1), "")
            << c.where;
    }
    EXPECT_EQ(folder.Read("KESTRL.DIR"), original);
}

}  // namespace
}  // namespace quickdir
