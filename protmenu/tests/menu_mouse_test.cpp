// The mouse on the menu: a click on an entry or on a command does what its key does, and a
// click at the continue screen is the space it asks for.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"
#include "protmenu/menu_file.h"
#include "protmenu/protocol_menu.h"
#include "protmenu/tests/records.h"
#include "protmenu/tests/scripts.h"

namespace protmenu {
namespace {

using testing::Bytes;
using testing::EndOfList;

// Rows and columns count from 0, as on the screen. The action keeps its default, which Click uses
// as the press and changes for the release.
pc::MouseEvent Press(int row, int column) {
    pc::MouseEvent event;
    event.row = row;
    event.column = column;
    return event;
}

// Both entries of the first page and the one on the second run the same script with different
// parameters, so the marker tells which was chosen. COMSPEC is a recorder as well, which keeps the
// shell key from opening a real shell.
class MenuMouseTest : public ::testing::Test {
  protected:
    MenuMouseTest() {
        testing::WriteRecorder(folder_, "proto/zap.sh", folder_ / "marker");
        environment_.Set("COMSPEC",
                         testing::WriteRecorder(folder_, "comspec.sh", folder_ / "marker"));
        std::vector<MenuRecord> records = {
            {'a', "Zap Transfer", "PROTO", "ZAP.SH", "-a"},
            {'b', "Another", "PROTO", "ZAP.SH", "-b"},
        };
        // Filled up to 38 records, and later to 76, because Esc steps only to a page that is
        // whole.
        records.resize(kPageSize, MenuRecord{});
        records.push_back({'c', "Second page", "PROTO", "ZAP.SH", "-c"});
        records.push_back(EndOfList());
        records.resize(2 * kPageSize, MenuRecord{});
        folder_.Write(kMenuFileName, Bytes(records));
    }

    void Click(int row, int column) {
        pc_.keyboard.PushMouse(Press(row, column));
        pc::MouseEvent release = Press(row, column);
        release.action = pc::MouseEvent::Action::Release;
        pc_.keyboard.PushMouse(release);
    }

    // Runs the menu on `input` and then q, and gives the screen after `input` and what ran.
    std::string After(const std::function<void()>& input) {
        // Recorders add to the marker, so it is emptied before every run.
        folder_.Write("marker", "");
        input();
        std::string screen;
        // input() has only queued events; they are read inside RunProtocolMenu below. The picture
        // is taken there before q, since quitting clears the screen.
        pc_.keyboard.Then([&] { screen = pc_.Dump(); });
        pc_.keyboard.Type("q");
        EXPECT_EQ(RunProtocolMenu(pc_.devices(), environment_, terminal_), 0);
        return screen + folder_.Read("marker");
    }

    dos::testing::TempFolder folder_;
    dos::testing::InFolder in_start_{folder_.path()};
    pc::Headless pc_;
    dos::MapEnvironment environment_;
    std::ostringstream terminal_;
};

TEST_F(MenuMouseTest, EachClickDoesWhatItsKeyDoes) {
    struct Case {
        const char* name;
        std::function<void()> mouse;
        std::string keys;  // "a": then the continue screen's space, when it is up
    };
    const Case cases[] = {
        {"an entry, beep off",
         [&] {
             Click(24, 20);
             // Beep is on when a run begins. The first click turns it off, so the program returns
             // straight to the menu with no continue screen to answer.
             Click(3, 16);
         },
         " b"},
        {"an entry and the continue screen",
         [&] {
             Click(2, 14);
             pc_.keyboard.Pause(30);
             // The notice's text stands on row 11, so this click on row 12 also checks that a
             // place beside the text is accepted.
             Click(12, 30);
         },
         "a"},
        {"the beep text", [&] { Click(22, 40); }, " "},
        {"Esc - Swap pages", [&] { Click(24, 60); }, "\x1b"},
        {"an entry on the second page",
         [&] {
             // Column 48 is the first cell of the Esc text, as column 14 is for an entry: the
             // edges of a text belong to it.
             Click(24, 48);
             Click(24, 20);
             Click(2, 16);
         },
         "\x1b c"},
        {"the shell",
         [&] {
             Click(24, 14);
             Click(22, 9);
         },
         " 1"},
        {"beside the texts",
         [&] {
             // Each click just misses: column 13 is one left of the entries, column 25 is one past
             // the shell text that covers 9 to 24, and column 35 lies in the gap between the two
             // bottom commands.
             Click(2, 13);
             Click(22, 25);
             Click(24, 35);
         },
         ""},
    };
    // The result of q alone, for the comparison at the end of the loop.
    const std::string untouched = After([] {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string by_mouse = After(c.mouse);
        const std::string by_keys = After([&] {
            pc_.keyboard.Type(c.keys);
            // This is the one case that runs an entry with beep on, so it alone has a continue
            // screen to answer.
            if (c.keys == "a") {
                pc_.keyboard.Pause(30);
                pc_.keyboard.Type(" ");
            }
        });
        EXPECT_EQ(by_mouse, by_keys);
        // Keys that changed nothing would make the comparison above empty, so a case must differ
        // from the untouched run unless it has no keys.
        EXPECT_EQ(by_keys == untouched, c.keys.empty()) << by_keys;
    }
}

TEST_F(MenuMouseTest, AClickOnQuitQuits) {
    // No q is queued, so the run ends through the click itself.
    Click(22, 57);
    EXPECT_EQ(RunProtocolMenu(pc_.devices(), environment_, terminal_), 0);
}

}  // namespace
}  // namespace protmenu
