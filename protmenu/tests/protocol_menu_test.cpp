/*
 * Runs the whole menu on a headless machine with real menu files and recorder scripts. A test
 * writes the menu, queues keys and checks, and then calls Run, which works through the queue until
 * q ends it; only then are the marker, the speaker and the display counts compared. Checks queued
 * with Then run between the keys around them, so they see the screen as it stands at that point. A
 * run begins with beep on, and many tests therefore type a space first, so that no continue screen
 * takes the key after an entry.
 */
#include "protmenu/protocol_menu.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/dos/folders.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"
#include "protmenu/menu_file.h"
#include "protmenu/tests/records.h"
#include "protmenu/tests/scripts.h"

namespace protmenu {
namespace {

using testing::Bytes;
using testing::EndOfList;
using testing::Entries;
using testing::Entry;

// The scripts, the marker and the menu file share one temporary folder, which is also the start
// folder. COMSPEC points to a recorder, so the shell key and interpreter runs leave a record
// instead of opening a shell.
class ProtocolMenuTest : public ::testing::Test {
  protected:
    ProtocolMenuTest() {
        testing::WriteRecorder(folder_, "proto/zap.sh", Marker());
        environment_.Set("COMSPEC", testing::WriteRecorder(folder_, "comspec.sh", Marker()));
    }

    std::string Marker() const { return folder_ / "marker"; }
    std::string Marked() const { return folder_.Read("marker"); }
    // The recorder's first line; a test adds the bracketed arguments it expects.
    std::string Ran(const std::string& where = "proto") const {
        return "zap.sh in " + folder_ / where + "\n";
    }

    void WriteMenu(const std::vector<MenuRecord>& records) {
        folder_.Write(kMenuFileName, Bytes(records));
    }
    // Everything must be queued before this call, q included, because it returns when the menu
    // quits.
    int Run() { return RunProtocolMenu(pc_.devices(), environment_, terminal_); }
    void Keys(std::string_view keys) { pc_.keyboard.Type(keys); }
    // The check runs during Run, not here, so variables it refers to must still exist then.
    void Then(std::function<void()> check) { pc_.keyboard.Then(std::move(check)); }

    // Takes rows counted from 1, while PageLine and ShowsMenu use the screen's own count from 0.
    std::string Row(int row) const { return pc_.screen.Row(row - 1); }
    std::string PageLine() const { return pc_.screen.Text(1, 36, 9); }
    bool ShowsMenu() const { return pc_.screen.Text(0, 33, 13) == "PROTOCOL MENU"; }

    dos::testing::TempFolder folder_;
    // Follows folder_ because members are built in order and this one needs the folder's path.
    dos::testing::InFolder inStart_{folder_.path()};
    pc::Headless pc_;
    dos::MapEnvironment environment_;
    std::ostringstream terminal_;
};

// An entry for proto/zap.sh with both names in capitals, so running it also relies on finding them
// without regard to case.
MenuRecord Zap(char key, std::string parameters, std::string directory = "PROTO") {
    return {static_cast<std::uint8_t>(key), "Zap Transfer", std::move(directory), "ZAP.SH",
            std::move(parameters)};
}

TEST_F(ProtocolMenuTest, OnlyALowerCaseQQuitsAndOtherKeysRedrawTheMenu) {
    WriteMenu({Entry('a', "Before"), EndOfList()});
    Then([&] { EXPECT_EQ(Row(3).substr(14, 10), "a - Before"); });
    // The file changes while the menu is on screen. The new name can appear only if the next key
    // makes the menu read the file again and redraw.
    Then([&] { WriteMenu({Entry('a', "After Q"), EndOfList()}); });
    Keys("Q");
    Then([&] { EXPECT_EQ(Row(3).substr(14, 11), "a - After Q") << pc_.Dump(); });
    Then([&] { WriteMenu({Entry('a', "After Enter"), EndOfList()}); });
    pc_.keyboard.Push(pc::key::kEnter);
    Then([&] { EXPECT_EQ(Row(3).substr(14, 15), "a - After Enter"); });
    pc_.keyboard.Push(pc::key::Ctrl('c'));
    pc_.keyboard.Push(pc::key::kUp);
    Then([&] { EXPECT_TRUE(ShowsMenu()); });
    Keys("q");
    EXPECT_EQ(Run(), 0);
    // Quitting must leave all 25 rows blank and in the normal colour.
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
    }
    EXPECT_EQ(pc_.Attribute(0, 0), 0x07);
    EXPECT_EQ(Marked(), "");
    // The display is given up only to run a program, and none was run here.
    EXPECT_EQ(pc_.display.suspends(), 0);
}

TEST_F(ProtocolMenuTest, EscStepsFromThePageToTheNextAndBack) {
    std::vector<MenuRecord> records = {Entry('a', "First page")};
    // Fills the first page to exactly 38 records, so that the next one added opens page 2; 76
    // records then make two whole pages.
    records.resize(38, EndOfList());
    records.push_back(Entry('a', "Second page"));
    records.resize(76, EndOfList());
    WriteMenu(records);
    Then([&] { EXPECT_EQ(PageLine(), "Page:  1 "); });
    pc_.keyboard.Push(pc::key::kEsc);
    Then([&] {
        EXPECT_EQ(PageLine(), "Page:  2 ");
        EXPECT_EQ(Row(3).substr(14, 15), "a - Second page");
    });
    pc_.keyboard.Push(pc::key::kEsc);
    Then([&] {
        EXPECT_EQ(PageLine(), "Page:  1 ");
        EXPECT_EQ(Row(3).substr(14, 14), "a - First page");
    });
    Keys("q");
    EXPECT_EQ(Run(), 0);
}

TEST_F(ProtocolMenuTest, FortyRecordsMakeOnePage) {
    std::vector<MenuRecord> records = Entries(38);
    records.push_back(Entry('a', "Never shown"));
    records.push_back(EndOfList());
    WriteMenu(records);
    // 40 records hold one whole page, so Esc comes back to the same one and the two left over stay
    // out of sight.
    pc_.keyboard.Push(pc::key::kEsc);
    Then([&] {
        EXPECT_EQ(PageLine(), "Page:  1 ");
        EXPECT_EQ(pc_.Dump().find("Never shown"), std::string::npos);
        EXPECT_EQ(Row(21).substr(44, 12), "z - Entry 38");
    });
    Keys("q");
    Run();
}

TEST_F(ProtocolMenuTest, TheKeyPressedAtTheInvalidKeyScreenIsTheNextChoice) {
    // The entry for z lies behind the end record, where the key search does not reach, so z counts
    // as invalid.
    WriteMenu({Zap('a', "-r"), EndOfList(), Zap('z', "beyond the end")});
    Keys(" z");
    Then([&] {
        EXPECT_EQ(Row(12).substr(29, 20), "Invalid key pressed!") << pc_.Dump();
        EXPECT_EQ(Row(15).substr(26, 25), "Press any key to continue");
    });
    // Does two things: it ends the notice, and because the notice leaves it unread, the menu then
    // takes it as the choice and runs the entry.
    Keys("a");
    Then([&] { EXPECT_TRUE(ShowsMenu()); });
    Keys("q");
    Run();
    EXPECT_EQ(Marked(), Ran() + "[-r]\n");
}

TEST_F(ProtocolMenuTest, AnEntryRunsInItsFolderAndTheMenuComesBackInTheStartFolder) {
    WriteMenu({Zap('a', "-r -k"), EndOfList()});
    Keys(" a");
    Then([&] {
        // The entry ran in proto, so the menu has to go back to the start folder before it is
        // drawn again.
        EXPECT_EQ(dos::CurrentFolder(), folder_.path());
        EXPECT_TRUE(ShowsMenu());
    });
    Keys("q");
    Run();
    EXPECT_EQ(Marked(), Ran() + "[-r]\n[-k]\n");
    // One program means one suspend and one resume; a missing resume would leave the display given
    // up.
    EXPECT_EQ(pc_.display.suspends(), 1);
    EXPECT_EQ(pc_.display.resumes(), 1);
}

TEST_F(ProtocolMenuTest, AnEmptyDirectoryFieldRunsInTheStartFolder) {
    testing::WriteRecorder(folder_, "zap.sh", Marker());
    WriteMenu({Zap('a', "", ""), EndOfList()});
    Keys(" aq");
    Run();
    EXPECT_EQ(Marked(), "zap.sh in " + folder_.path() + "\n");
}

TEST_F(ProtocolMenuTest, EachParameterRuleRunsItsCommandLine) {
    struct Case {
        const char* parameters;
        const char* typed;  // nullptr: no prompt
        const char* promptName;
        std::string marked;
    } const cases[] = {
        {"-s ?", "up.zip", "Zap Transfer", "zap.sh in PROTO\n[-s]\n[up.zip]\n"},
        {"?", "-r  down.zip", "Zap Transfer", "zap.sh in PROTO\n[-r]\n[down.zip]\n"},
        {"-k", nullptr, nullptr, "zap.sh in PROTO\n[-k]\n"},
        {"#", nullptr, nullptr, "comspec.sh in PROTO\n[-c]\n['PROTO/zap.sh' ]\n"},
        {"#?", "a  b", "ZAP.SH", "comspec.sh in PROTO\n[-c]\n['PROTO/zap.sh' a  b]\n"},
    };
    for (const Case& c : cases) {
        // Earlier cases have left their records in the marker, and recorders only add to it.
        folder_.Write("marker", "");
        WriteMenu({Zap('a', c.parameters), EndOfList()});
        Keys(" a");
        if (c.typed != nullptr) {
            Then([&] {
                // The fixed words take 38 columns, so "Zap Transfer" with 12 leaves 30 blanks up
                // to column 80. Comparing the whole row shows that nothing else is on it.
                EXPECT_EQ(Row(12),
                          ("Enter the command line parameters for " + std::string(c.promptName))
                              .append(80 - 38 - std::string(c.promptName).size(), ' '));
            });
            Keys(c.typed);
            pc_.keyboard.Push(pc::key::kEnter);
        }
        Keys("q");
        Run();
        std::string expected = c.marked;
        // PROTO in the table stands for the folder's real path, which is known only at run time.
        // The path put in ends in lower case proto, so the search does not find it again.
        for (auto at = expected.find("PROTO"); at != std::string::npos;
             at = expected.find("PROTO")) {
            expected.replace(at, 5, folder_ / "proto");
        }
        EXPECT_EQ(Marked(), expected) << c.parameters;
    }
}

TEST_F(ProtocolMenuTest, WithBeepOnTheContinueScreenBeepsAndSwallowsItsKey) {
    WriteMenu({Zap('a', "-r"), EndOfList()});
    Keys("a");
    // 12 ticks are about 660 ms, and a beep starts every 600 ms, so exactly two are heard.
    pc_.keyboard.Pause(12);
    Then([&] { EXPECT_EQ(Row(12).substr(27, 24), "Press space to continue.") << pc_.Dump(); });
    // The continue screen uses up this a. If it reached the menu, the entry would run a second
    // time and the marker would hold two records.
    Keys("a");
    Then([&] { EXPECT_TRUE(ShowsMenu()); });
    Keys("q");
    Run();
    EXPECT_EQ(Marked(), Ran() + "[-r]\n");
    EXPECT_EQ(pc_.speaker.tones().size(), 2u);
}

TEST_F(ProtocolMenuTest, WithBeepOffTheMenuComesBackAtOnce) {
    WriteMenu({Zap('a', "-r"), EndOfList()});
    Keys(" ");
    Then([&] { EXPECT_EQ(Row(23).substr(36, 8), "Beep OFF"); });
    Keys("a");
    // No key is queued for a continue screen: the menu must be back directly after the program
    // ends.
    Then([&] { EXPECT_TRUE(ShowsMenu()); });
    Keys(" ");
    // The flag has outlasted the run of the entry, so the second space turns beep on again.
    Then([&] { EXPECT_EQ(Row(23).substr(36, 8), "Beep ON "); });
    Keys("q");
    Run();
    EXPECT_EQ(Marked(), Ran() + "[-r]\n");
    EXPECT_TRUE(pc_.speaker.tones().empty());
}

TEST_F(ProtocolMenuTest, TheShellRunsTheInterpreterAndComesStraightBack) {
    WriteMenu({EndOfList()});
    Keys("1");
    Then([&] { EXPECT_TRUE(ShowsMenu()); });
    Keys("q");
    Run();
    // The hint goes to the terminal stream and not to the menu's screen, which is suspended while
    // the interpreter runs.
    EXPECT_EQ(terminal_.str(), "Type EXIT to return\n");
    EXPECT_EQ(Marked(), "comspec.sh in " + folder_.path() + "\n");
    // Beep is on here, yet the shell has no continue screen and so makes no sound.
    EXPECT_TRUE(pc_.speaker.tones().empty());
    EXPECT_EQ(pc_.display.suspends(), 1);
    EXPECT_EQ(pc_.display.resumes(), 1);
}

TEST_F(ProtocolMenuTest, WithoutAMenuFileThePageIsEmptyAndNoEntryIsFound) {
    Keys("a");
    Then([&] { EXPECT_EQ(Row(12).substr(29, 20), "Invalid key pressed!"); });
    // Ends the notice and, still unread, is then the menu's next choice, so one q is enough to
    // quit.
    Keys("q");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Marked(), "");
}

TEST_F(ProtocolMenuTest, AnEmptyMenuDrawsNoEntries) {
    Then([&] {
        // Rows 3 to 21 are the whole area for entries.
        for (int row = 3; row <= 21; ++row) {
            EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
        }
    });
    Keys("q");
    Run();
}

TEST_F(ProtocolMenuTest, AKeyMissingFromAFullPageIsSoughtOnThePagesAfter) {
    std::vector<MenuRecord> records(38, Entry('a', "Not this one"));
    // This is record 38, alone on a second page that is not whole, so Esc could not show it. Its
    // key still runs it, because the search goes on past a first page without an end record.
    records.push_back(Zap('x', "found"));
    WriteMenu(records);
    Keys(" xq");
    Run();
    EXPECT_EQ(Marked(), Ran() + "[found]\n");
}

}  // namespace
}  // namespace protmenu
