// The install screen in a real terminal: tmux at 80 x 25, keys by send-keys, the screen read
// back by capture-pane. The program runs as a copy in a scratch folder, so that saving never
// touches the build. Skipped when tmux is not installed.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/tmux_session.h"

namespace scrtidy {
namespace {

using pc::testing::TmuxOptions;
using pc::testing::TmuxSession;

class InstallInTmux : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        std::string program;
        ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_BIN_DIR) + "/scrtidy", program), 0);
        const std::string copy = folder_.Write("scrtidy", program);
        chmod(copy.c_str(), 0755);
    }

    // Starts the program in a new session, in place of the last one.
    void Start(const std::string& arguments) {
        session_.reset();
        TmuxOptions options;
        options.folder = folder_.path();
        options.pause_after_keys = std::chrono::milliseconds(100);
        session_ = std::make_unique<TmuxSession>("./scrtidy " + arguments, options);
    }
    std::string Screen() { return session_->Screen(); }
    void Keys(const std::string& keys) { session_->Send(keys); }
    bool WaitFor(const std::string& text) { return session_->WaitFor(text); }
    std::string ExitStatus() { return session_->ExitStatus(); }

    dos::testing::TempFolder folder_;
    std::unique_ptr<TmuxSession> session_;
};

// SGR mouse reports typed into the terminal: a click on line [2] toggles it, one on "[Q]uit
// Install" quits, and the terminal's mouse reporting is off again.
TEST_F(InstallInTmux, AClickOnALineIsItsKey) {
    Start("/I");
    ASSERT_TRUE(WaitFor("[?] Option")) << Screen();
    EXPECT_EQ(session_->Format("#{mouse_button_flag}#{mouse_sgr_flag}"), "11");
    session_->Type("\x1b[<0;10;3M\x1b[<0;10;3m");
    ASSERT_TRUE(WaitFor("after formatting : D")) << Screen();
    // Clicks made before the menu waits again are discarded, as keys typed ahead are.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    session_->Type("\x1b[<0;3;11M\x1b[<0;3;11m");
    EXPECT_EQ(ExitStatus(), "0") << Screen();
    EXPECT_EQ(session_->Format("#{mouse_any_flag}"), "0");
}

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
    // The run clears the screen first; tmux may scroll the dead pane's first line away.
    const std::string shown = session_->ScreenAndHistory();
    EXPECT_NE(shown.find("SCRTIDY 1.0 - Script source formatter for Kestrel\n   If X"),
              std::string::npos)
        << shown;
    // The backup was to be deleted; the variable case was not saved.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "t.BAK"));
    std::string program;
    ASSERT_EQ(dos::ReadWholeFile(folder_ / "scrtidy", program), 0);
    EXPECT_NE(program.find("UnIqDVFBAK4F CLL  "), std::string::npos);
}

// The running program is never written in place (Linux refuses with "text file busy"): S puts
// a patched copy in its place, so another hard link to it keeps the old defaults.
TEST_F(InstallInTmux, SavingWithAHardLinkToTheProgramReplacesItAndTheLinkKeepsTheOldFile) {
    std::string before;
    ASSERT_EQ(dos::ReadWholeFile(folder_ / "scrtidy", before), 0);
    ASSERT_EQ(link((folder_ / "scrtidy").c_str(), (folder_ / "old-scrtidy").c_str()), 0);
    Start("/I");
    ASSERT_TRUE(WaitFor("[?] Option")) << Screen();
    Keys("2");
    ASSERT_TRUE(WaitFor("after formatting : D")) << Screen();
    Keys("s");
    EXPECT_EQ(ExitStatus(), "0") << Screen();
    EXPECT_EQ(Screen().find("Permission denied"), std::string::npos) << Screen();
    std::string program;
    ASSERT_EQ(dos::ReadWholeFile(folder_ / "scrtidy", program), 0);
    EXPECT_NE(program.find("UnIqDVFBAK2F CLU  "), std::string::npos);
    EXPECT_EQ(folder_.Read("old-scrtidy"), before);
    struct stat info {};
    ASSERT_EQ(stat((folder_ / "scrtidy").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    EXPECT_EQ(info.st_nlink, 1u);
}

}  // namespace
}  // namespace scrtidy
