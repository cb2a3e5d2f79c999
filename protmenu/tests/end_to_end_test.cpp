// protmenu in a real terminal: tmux runs the built program against a menu file whose entries
// start a script that leaves a mark.

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/tmux_session.h"
#include "protmenu/menu_file.h"
#include "protmenu/tests/records.h"

namespace protmenu {
namespace {

using pc::testing::TmuxOptions;
using pc::testing::TmuxSession;

// Starts the built program in a tmux session, in a temporary folder with its own menu file, and
// lets each test type keys and read the screen. The script run by the entries appends its
// arguments and folder to a marks file, which shows what was launched and where.
class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        const std::string script =
            folder_.Write("proto/mark.sh", "#!/bin/sh\necho \"marked $* in $(pwd)\" >> '" +
                                               folder_ / "marks" + "'\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        std::vector<MenuRecord> records = {{'m', "Leave a mark", "PROTO", "MARK.SH", "-x"}};
        // Records made by default have key 255 and end the list, so the first page shows one
        // entry. The padding puts the "n" record at index 38, where page 2 starts, and the second
        // resize to 76 completes that page, as ESC goes only through complete pages.
        records.resize(kPageSize, MenuRecord{});
        records.push_back({'n', "Second page mark", "PROTO", "MARK.SH", "#"});
        records.resize(2 * kPageSize, MenuRecord{});
        folder_.Write(kMenuFileName, testing::Bytes(records));
        const std::string program = std::string(KESTREL_BIN_DIR) + "/protmenu";
        TmuxOptions options;
        options.folder = folder_.path();
        options.term = Term();
        options.environment = {"COMSPEC=/bin/sh"};
        // The echo after the program shows its exit status on the screen, and the sleep keeps the
        // session open long enough to read it.
        session_ = std::make_unique<TmuxSession>(program + "; echo \"protmenu ended $?\"; sleep 60",
                                                 options);
        Expect("PROTOCOL MENU");
    }

    // Called from SetUp, after construction, so an override in a derived fixture takes effect.
    virtual std::string Term() const { return "tmux-256color"; }

    void Expect(const std::string& text) {
        // A failed ASSERT leaves only this function; the test goes on with its next line.
        std::string seen;
        ASSERT_TRUE(session_->WaitFor(text, &seen)) << "waiting for \"" << text << "\":\n" << seen;
    }

    // Waits until the marks file holds `lines` lines and gives it.
    std::string MarksAfter(int lines) {
        // The script runs on its own time, so the file is polled. After ten seconds the marks
        // found so far are given, so that the caller's comparison can show them.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string marks;
        while (std::chrono::steady_clock::now() < deadline) {
            marks = folder_.Read("marks");
            if (std::count(marks.begin(), marks.end(), '\n') >= lines) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return marks;
    }

    // Declared before the session, so that the session is destroyed first, while its folder still
    // exists.
    dos::testing::TempFolder folder_;
    std::unique_ptr<TmuxSession> session_;
};

TEST_F(EndToEndTest, DrawsInCyanAndTheTerminalsOwnColours) {
    const std::string screen = session_->ScreenWithColours();
    const std::string shown = ::testing::PrintToString(screen);
    // SGR 36 is cyan, 39 the terminal's default foreground and 96 bright cyan.
    EXPECT_NE(screen.find("\x1b[36m                                 PROTOCOL MENU"),
              std::string::npos)
        << shown;
    EXPECT_NE(screen.find("\x1b[39mm - Leave a mark"), std::string::npos) << shown;
    EXPECT_NE(screen.find("\x1b[96mSPACE - Toggle BEEP"), std::string::npos) << shown;
    EXPECT_EQ(screen.find("\x1b[40m"), std::string::npos) << shown;  // no black background
    session_->Type("q");
    Expect("protmenu ended 0");
}

TEST_F(EndToEndTest, RunsAnEntryWithAndWithoutTheContinueScreen) {
    const std::string mark = "marked -x in " + folder_ / "proto" + "\n";
    session_->Type("m");
    Expect("Press space to continue.");
    EXPECT_EQ(MarksAfter(1), mark);
    // The continue screen drops this space, so the beep flag stays on; the next one reaches the
    // menu and turns it off.
    session_->Send("Space");
    Expect("Enter your choice:");
    EXPECT_NE(session_->Screen().find("Beep ON"), std::string::npos);

    session_->Send("Space");
    Expect("Beep OFF");
    session_->Type("m");
    EXPECT_EQ(MarksAfter(2), mark + mark);
    Expect("Enter your choice:");
    EXPECT_EQ(session_->Screen().find("Press space"), std::string::npos);
    session_->Type("q");
    Expect("protmenu ended 0");
}

// SGR mouse reports typed into the terminal: a click on the entry runs it, a click at the
// continue screen is its space, a click on "q - Quit" quits.
TEST_F(EndToEndTest, AClickOnAnEntryRunsIt) {
    EXPECT_EQ(session_->Format("#{mouse_button_flag}#{mouse_sgr_flag}"), "11");
    // Column 17, row 3, counted from 1, lies in the first entry's text, which starts at column 15;
    // M is the press and m the release.
    session_->Type("\x1b[<0;17;3M\x1b[<0;17;3m");
    Expect("Press space to continue.");
    EXPECT_EQ(MarksAfter(1), "marked -x in " + folder_ / "proto" + "\n");
    session_->Type("\x1b[<0;30;10M\x1b[<0;30;10m");
    Expect("Enter your choice:");
    session_->Type("\x1b[<0;58;23M\x1b[<0;58;23m");
    Expect("protmenu ended 0");
    EXPECT_EQ(session_->Format("#{mouse_any_flag}"), "0");
}

TEST_F(EndToEndTest, PagesWithEscTheShellAndQuit) {
    session_->Send("C-c");  // only a key here: the menu is drawn again
    session_->Send("Escape");
    Expect("Page:  2");
    Expect("n - Second page mark");
    // 76 records make two pages, so a second ESC wraps round to the first.
    session_->Send("Escape");
    Expect("Page:  1");
    Expect("m - Leave a mark");

    session_->Type("1");
    Expect("Type EXIT to return");
    // The typed text does not contain "shell-42", so only the shell's own output can satisfy the
    // wait.
    session_->Type("echo shell-$((6*7))");
    session_->Send("Enter");
    Expect("shell-42");
    session_->Type("exit");
    session_->Send("Enter");
    Expect("Enter your choice:");
    // Beep is still on here, but only running an entry leads to the continue screen.
    EXPECT_EQ(session_->Screen().find("Press space"), std::string::npos);

    session_->Type("q");
    Expect("protmenu ended 0");
}

// Terminals with 8 colours (screen, the Linux console) and none (vt100); the last two have no
// alternate screen, so the menu is cleared away before the shell and at the end.
class EndToEndInTerminals : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
  protected:
    std::string Term() const override { return GetParam(); }
};

TEST_P(EndToEndInTerminals, ShellsOnAClearScreenAndLeavesItClear) {
    session_->Type("1");
    Expect("Type EXIT to return");
    EXPECT_EQ(session_->Screen().find("Leave a mark"), std::string::npos) << session_->Screen();
    session_->Type("exit");
    session_->Send("Enter");
    Expect("m - Leave a mark");
    session_->Type("q");
    Expect("protmenu ended 0");
    EXPECT_EQ(session_->Screen().find("Enter your choice:"), std::string::npos)
        << session_->Screen();
}

// The terminal names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Terminals, EndToEndInTerminals,
                         ::testing::Values("screen", "linux", "vt100"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace protmenu
