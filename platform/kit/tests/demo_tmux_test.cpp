// Drives the demo program in a real terminal: tmux at 80 x 25, keys by send-keys, the screen
// read back by capture-pane. Skipped when tmux is not installed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

std::string Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        output.append(buffer, got);
    }
    pclose(pipe);
    return output;
}

bool HaveTmux() {
    return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

class DemoInTmux : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveTmux()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        socket_ = "kestrel-kit-test-" + std::to_string(getpid());
        status_file_ = ::testing::TempDir() + socket_ + ".status";
        std::remove(status_file_.c_str());
        std::string demo = std::string(KESTREL_BIN_DIR) + "/kit_demo";
        ASSERT_EQ(access(demo.c_str(), X_OK), 0) << demo;
        // A shell runs the demo and notes its exit status.
        Tmux(
            "-f /dev/null new-session -d -s demo -x 80 -y 25 "
            "\"env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color sh -c '" +
            demo + "; echo \\$? > " + status_file_ + "'\"");
        Tmux("set-option -t demo remain-on-exit on");
        ASSERT_TRUE(WaitFor("KIT DEMO")) << Screen();
    }
    void TearDown() override {
        if (!socket_.empty()) {
            Tmux("kill-server");
            std::remove(status_file_.c_str());
        }
    }

    std::string Tmux(const std::string& arguments) {
        return Shell("tmux -L " + socket_ + " " + arguments);
    }
    std::string Screen() { return Tmux("capture-pane -p -t demo"); }
    std::string ScreenWithColours() { return Tmux("capture-pane -p -e -t demo"); }
    std::string Line(int row) {
        std::string screen = Screen();
        size_t start = 0;
        for (int r = 0; r < row && start != std::string::npos; ++r) {
            start = screen.find('\n', start);
            start = start == std::string::npos ? start : start + 1;
        }
        return start == std::string::npos ? ""
                                          : screen.substr(start, screen.find('\n', start) - start);
    }
    void Keys(const std::string& keys) {
        Tmux("send-keys -t demo " + keys);
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    }
    std::string Format(const std::string& format) {
        std::string value = Tmux("display-message -p -t demo '" + format + "'");
        return value.substr(0, value.find('\n'));
    }
    bool WaitFor(const std::string& text) {
        for (int i = 0; i < 100; ++i) {
            if (Screen().find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool WaitForExit() {
        for (int i = 0; i < 100; ++i) {
            if (Format("#{pane_dead}") == "1") {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The exit status of the ended program.
    std::string ExitStatus() {
        for (int i = 0; i < 40; ++i) {
            std::string status = Shell("cat " + status_file_);
            if (!status.empty()) {
                return status.substr(0, status.find('\n'));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }
    // The process id of the demo, the shell's child.
    std::string DemoPid() {
        std::string pid = Shell("pgrep -P " + Format("#{pane_pid}"));
        return pid.substr(0, pid.find('\n'));
    }

    std::string socket_;
    std::string status_file_;
};

TEST_F(DemoInTmux, MainWindowInItsColours) {
    EXPECT_TRUE(Line(0).starts_with("\u2554\u2550\u2550")) << Screen();
    EXPECT_NE(Line(0).find("\u2550 KIT DEMO \u2550"), std::string::npos);
    EXPECT_TRUE(Line(2).starts_with("\u255F\u2500\u2500"));  // the single rule joins the frame
    EXPECT_TRUE(Line(24).starts_with("\u255A\u2550\u2550"));
    std::string colours = ScreenWithColours();
    // Bright white on blue for the frame, yellow on blue for the title.
    EXPECT_NE(colours.find("\x1b[97m\x1b[44m"), std::string::npos) << colours;
    EXPECT_NE(colours.find("93m"), std::string::npos);
}

TEST_F(DemoInTmux, MenuChoiceByArrowAndEnter) {
    Keys("m");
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
    Keys("555-1234x Enter");
    ASSERT_TRUE(WaitFor(" BAUD ")) << Screen();
    Keys("9");  // the hot key of 9600
    Keys("pw");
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
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Screen().find("M opens the menu"), std::string::npos);
}

TEST_F(DemoInTmux, EscAndYesLeaveWithTheTerminalPutBack) {
    Keys("Escape");
    ASSERT_TRUE(WaitFor("EXIT TO DOS? (Y/N) Yes")) << Screen();
    Keys("y");
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(Format("#{alternate_on}"), "0");
}

TEST_F(DemoInTmux, HotKeyLeavesAtOnceWithTheTerminalPutBack) {
    Keys("M-x");
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitStatus(), "1");
    EXPECT_EQ(Format("#{alternate_on}"), "0");
}

TEST_F(DemoInTmux, TerminalIsPutBackOnSigterm) {
    std::string pid = DemoPid();
    ASSERT_FALSE(pid.empty());
    Shell("kill -TERM " + pid);
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitStatus(), "143");  // ended by SIGTERM, after putting the terminal back
    EXPECT_EQ(Format("#{alternate_on}"), "0");
}

TEST_F(DemoInTmux, SmallTerminalShowsANoticeUntilResized) {
    Tmux("resize-window -t demo -x 60 -y 20");
    ASSERT_TRUE(WaitFor("needs an 80 x 25 terminal")) << Screen();
    Tmux("resize-window -t demo -x 100 -y 30");
    ASSERT_TRUE(WaitFor("KIT DEMO")) << Screen();
    EXPECT_TRUE(Line(0).starts_with("\u2554\u2550\u2550")) << Screen();
}

}  // namespace
