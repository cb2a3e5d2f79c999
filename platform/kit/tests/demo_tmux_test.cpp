// Drives the demo program in a real terminal: tmux at 80 x 25, keys by send-keys, the screen
// read back by capture-pane. Skipped when tmux is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>

#include "platform/pc/testing/tmux_session.h"

namespace {

using pc::testing::TmuxOptions;
using pc::testing::TmuxSession;

// Each test drives its own demo in its own session, which the fixture owns. SetUp returns only
// once the main window is up, so tests can send keys at once.
class DemoInTmux : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so session_ is not used while
        // null.
        if (!TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        std::string demo = std::string(KESTREL_BIN_DIR) + "/kit_demo";
        // Without this a missing program would show up only as a wait for a window that does not
        // come.
        ASSERT_EQ(access(demo.c_str(), X_OK), 0) << demo;
        TmuxOptions options;
        // Gives the demo time to redraw after keys, as some checks read the screen directly with
        // no WaitFor.
        options.pause_after_keys = std::chrono::milliseconds(80);
        session_ = std::make_unique<TmuxSession>(demo, options);
        ASSERT_TRUE(WaitFor("KIT DEMO")) << Screen();
    }

    std::string Screen() { return session_->Screen(); }
    std::string Line(int row) { return session_->Line(row); }
    void Keys(const std::string& keys) { session_->Send(keys); }
    bool WaitFor(const std::string& text) { return session_->WaitFor(text); }

    std::unique_ptr<TmuxSession> session_;
};

TEST_F(DemoInTmux, MainWindowInItsColours) {
    EXPECT_TRUE(Line(0).starts_with("\u2554\u2550\u2550")) << Screen();
    EXPECT_NE(Line(0).find("\u2550 KIT DEMO \u2550"), std::string::npos);
    EXPECT_TRUE(Line(2).starts_with("\u255F\u2500\u2500"));  // the single rule joins the frame
    EXPECT_TRUE(Line(24).starts_with("\u255A\u2550\u2550"));
    std::string colours = session_->ScreenWithColours();
    // Bright white on blue for the frame, yellow on blue for the title.
    EXPECT_NE(colours.find("\x1b[97m\x1b[44m"), std::string::npos) << colours;
    EXPECT_NE(colours.find("93m"), std::string::npos);
}

TEST_F(DemoInTmux, MenuChoiceByArrowAndEnter) {
    Keys("m");
    // The menu must be up before the arrow is sent, or the main window would get it.
    ASSERT_TRUE(WaitFor("BAUD"));
    EXPECT_NE(Line(7).find(" 300"), std::string::npos) << Screen();
    Keys("Down");
    Keys("Enter");
    ASSERT_TRUE(WaitFor("LAST: BAUD 4800")) << Screen();
}

TEST_F(DemoInTmux, FormWithMenuFieldAndSecretField) {
    Keys("Enter");
    ASSERT_TRUE(WaitFor("NUMBER:"));
    Keys("Ada Enter");
    // The x comes back as X in the accepted line below, so this field converts to upper case.
    Keys("555-1234x Enter");
    ASSERT_TRUE(WaitFor(" BAUD ")) << Screen();
    // No Enter follows: the hot key chooses at once, and the next keys already go to the secret
    // field.
    Keys("9");  // the hot key of 9600
    Keys("pw");
    // The two typed characters show as two stars, and the accepted line does not contain them
    // either.
    EXPECT_NE(Line(9).find("**"), std::string::npos) << Screen();
    Keys("Enter");
    ASSERT_TRUE(WaitFor("ACCEPT THIS ENTRY? (Y/N) Yes")) << Screen();
    Keys("y");
    ASSERT_TRUE(WaitFor("ACCEPTED Ada / 555-1234X / 9600 / 2")) << Screen();
    EXPECT_EQ(Screen().find("NUMBER:"), std::string::npos);  // the form window has closed
}

TEST_F(DemoInTmux, HelpOnF1) {
    Keys("F1");
    ASSERT_TRUE(WaitFor("M opens the menu")) << Screen();
    Keys("Escape");
    // WaitFor can only wait for text to appear, so its going away needs a fixed pause before the
    // screen is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Screen().find("M opens the menu"), std::string::npos);
}

TEST_F(DemoInTmux, EscAndYesLeaveWithTheTerminalPutBack) {
    Keys("Escape");
    ASSERT_TRUE(WaitFor("EXIT TO DOS? (Y/N) Yes")) << Screen();
    Keys("y");
    ASSERT_TRUE(session_->WaitForExit());
    EXPECT_EQ(session_->ExitStatus(), "0");
    // 0 means that the terminal has left the alternate screen and shows its normal one again.
    EXPECT_EQ(session_->Format("#{alternate_on}"), "0");
}

TEST_F(DemoInTmux, HotKeyLeavesAtOnceWithTheTerminalPutBack) {
    // M-x is tmux's name for Alt+X. The status 1 below tells this way out from the confirmed one,
    // which gives 0.
    Keys("M-x");
    ASSERT_TRUE(session_->WaitForExit());
    EXPECT_EQ(session_->ExitStatus(), "1");
    EXPECT_EQ(session_->Format("#{alternate_on}"), "0");
}

TEST_F(DemoInTmux, TerminalIsPutBackOnSigterm) {
    // The signal goes to the demo itself and not to tmux, which has to live on to report the
    // status.
    std::string pid = session_->ProgramPid();
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(kill(std::stoi(pid), SIGTERM), 0);
    ASSERT_TRUE(session_->WaitForExit());
    // 143 is 128 + 15, the usual shell status for a program ended by signal 15.
    EXPECT_EQ(session_->ExitStatus(), "143");  // ended by SIGTERM, after putting the terminal back
    EXPECT_EQ(session_->Format("#{alternate_on}"), "0");
}

TEST_F(DemoInTmux, SmallTerminalShowsANoticeUntilResized) {
    session_->Resize(60, 20);
    ASSERT_TRUE(WaitFor("needs an 80 x 25 terminal")) << Screen();
    // Larger than needed in both directions: the window must come back and still start in the top
    // left corner, not centred.
    session_->Resize(100, 30);
    ASSERT_TRUE(WaitFor("KIT DEMO")) << Screen();
    EXPECT_TRUE(Line(0).starts_with("\u2554\u2550\u2550")) << Screen();
}

}  // namespace
