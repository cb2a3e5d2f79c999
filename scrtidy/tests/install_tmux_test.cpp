// The install screen in a real terminal: tmux at 80 x 25, keys by send-keys, the screen read
// back by capture-pane. The program runs as a copy in a scratch folder, so that saving never
// touches the build. Skipped when tmux is not installed.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"

namespace scrtidy {
namespace {

std::string Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, got);
    }
    pclose(pipe);
    return output;
}

class InstallInTmux : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "tmux is not installed";
        }
        std::string program;
        ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_BIN_DIR) + "/scrtidy", program), 0);
        const std::string copy = folder_.Write("scrtidy", program);
        chmod(copy.c_str(), 0755);
        socket_ = "kestrel-scrtidy-test-" + std::to_string(getpid());
    }
    void TearDown() override {
        if (!socket_.empty()) {
            Tmux("kill-server");
        }
    }

    std::string Tmux(const std::string& arguments) {
        return Shell("tmux -L " + socket_ + " " + arguments);
    }
    // Starts the program in a new window; its exit status is noted in a file when it ends.
    void Start(const std::string& arguments) {
        Tmux("kill-server");
        std::remove((folder_ / "status").c_str());
        Tmux("-f /dev/null new-session -d -s run -x 80 -y 25 -c " + folder_.path() +
             " \"env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color sh -c './scrtidy " + arguments +
             "; echo \\$? > status'\"");
        Tmux("set-option -t run remain-on-exit on");
    }
    std::string Screen() { return Tmux("capture-pane -p -t run"); }
    void Keys(const std::string& keys) {
        Tmux("send-keys -t run " + keys);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
    std::string ExitStatus() {
        for (int i = 0; i < 100; ++i) {
            const std::string status = Shell("cat " + folder_ / "status");
            if (!status.empty()) {
                return status.substr(0, status.find('\n'));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    dos::testing::TempFolder folder_;
    std::string socket_;
};

TEST_F(InstallInTmux, SavedDefaultsShowInTheNextRunAndRunFormatsAFile) {
    Start("/I");
    ASSERT_TRUE(WaitFor("[?] Option")) << Screen();
    EXPECT_NE(Screen().find("[5] Starting indention column number : 2"), std::string::npos);
    // Keys typed ahead of the menu's wait are discarded: each one waits for the last to show.
    Keys("5");
    ASSERT_TRUE(WaitFor("Column ? (1-9)")) << Screen();
    Keys("4");
    ASSERT_TRUE(WaitFor("[5] Starting indention column number : 4")) << Screen();
    Keys("7");
    ASSERT_TRUE(WaitFor("[7] *Labels : [U]PPER / [l]ower / [C]apital / [N]oChange : L"))
        << Screen();
    Keys("2");
    ASSERT_TRUE(WaitFor("after formatting : D")) << Screen();
    Keys("s");
    EXPECT_EQ(ExitStatus(), "0") << Screen();

    Start("/i");
    ASSERT_TRUE(WaitFor("[?] Option")) << Screen();
    const std::string screen = Screen();
    EXPECT_NE(screen.find("[5] Starting indention column number : 4"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[7] *Labels : [U]PPER / [l]ower / [C]apital / [N]oChange : L"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("after formatting : D"), std::string::npos) << screen;

    folder_.Write("T.KSC", "if x\r\ngoto Loop1\r\nendif\r\nLoop1:\r\n");
    Keys("9");  // variables L to C, for this run only
    ASSERT_TRUE(WaitFor("[N]oChange : C")) << Screen();
    Keys("r");
    ASSERT_TRUE(WaitFor("Filename :")) << Screen();
    Keys("t.ksc Enter");
    EXPECT_EQ(ExitStatus(), "0") << Screen();
    EXPECT_EQ(folder_.Read("T.KSC"), "   If X\r\n      Goto loop1\r\n   Endif\r\nloop1:\r\n");
    EXPECT_NE(Screen().find("SCRTIDY 1.0 - Script source formatter for Kestrel"),
              std::string::npos);
    // The backup was to be deleted; the variable case was not saved.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "t.BAK"));
    std::string program;
    ASSERT_EQ(dos::ReadWholeFile(folder_ / "scrtidy", program), 0);
    EXPECT_NE(program.find("UnIqDVFBAK4F CLL  "), std::string::npos);
}

}  // namespace
}  // namespace scrtidy
