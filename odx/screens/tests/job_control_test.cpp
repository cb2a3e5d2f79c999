// odx's jump to DOS under job control in tmux: the interpreter (a script that reads a line)
// stopped with Ctrl-Z and continued with fg, and given Ctrl-Z where there is no job control;
// under terminals with and without 16 colours.

#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/child_in_tmux.h"
#include "platform/pc/testing/tmux_session.h"

namespace odx {
namespace {

using pc::testing::ChildRun;

class JumpToDosJobControl : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (!pc::testing::TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        std::string sample;
        ASSERT_EQ(
            dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/KESTRL.DIR", sample),
            0);
        folder_.Write("KESTRL.DIR", sample);
        const std::string reader = folder_ / "reader.sh";
        pc::testing::WriteLineReader(reader, folder_.path());
        run_.command = std::string(KESTREL_BIN_DIR) + "/odx KESTRL.DIR";
        run_.folder = folder_.path();
        run_.term = GetParam();
        run_.environment = {"COMSPEC=" + reader};
        run_.to_child = {{"DIALING DIRECTORY: KESTRL.DIR", "j"}};
        run_.program_text = "DIALING DIRECTORY";
        run_.shown_after = "DIALING DIRECTORY: KESTRL.DIR";
        run_.to_end = {{"DIALING DIRECTORY: KESTRL.DIR", "Escape"}, {"EXIT TO DOS? (Y/N)", "y"}};
    }

    dos::testing::TempFolder folder_;
    ChildRun run_;
};

TEST_P(JumpToDosJobControl, CtrlZStopsTheShellWithTheEditorAndFgContinuesBoth) {
    pc::testing::ExpectChildStopsAndContinuesWithTheProgram(run_);
}

TEST_P(JumpToDosJobControl, CtrlZWithoutJobControlLeavesTheShellReading) {
    pc::testing::ExpectCtrlZWithoutJobControlChangesNothing(run_);
}

// A stop asked for at the editor's own screen (Ctrl-Z is a key there, so a signal from
// elsewhere): the terminal is handed back as it was before the editor started, and fg brings
// the screen back.
TEST_P(JumpToDosJobControl, AStopAtTheEditorsScreenHandsTheTerminalBack) {
    pc::testing::TmuxOptions options;
    options.folder = folder_.path();
    options.term = GetParam();
    options.environment = {"PS1=job-shell$ ", "HISTFILE=/dev/null"};
    pc::testing::TmuxSession session("exec bash --norc --noprofile -i", options);
    ASSERT_TRUE(session.WaitFor("job-shell$"));
    session.Type("stty -g > before; " + run_.command);
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor(run_.shown_after));
    const std::string pid = session.ProgramPid();
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(kill(std::stoi(pid), SIGTSTP), 0);
    ASSERT_TRUE(session.WaitFor("Stopped")) << session.Screen();
    EXPECT_EQ(session.Format("#{alternate_on}"), "0");
    session.Type("stty -g > stopped; fg");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor(run_.shown_after)) << session.Screen();
    EXPECT_EQ(session.Format("#{alternate_on}"), "1");
    EXPECT_EQ(folder_.Read("stopped"), folder_.Read("before"));
    session.Send("Escape");
    ASSERT_TRUE(session.WaitFor("EXIT TO DOS? (Y/N)")) << session.Screen();
    session.Send("y");
    EXPECT_TRUE(session.WaitFor("job-shell$")) << session.Screen();
}

INSTANTIATE_TEST_SUITE_P(Terminals, JumpToDosJobControl,
                         ::testing::Values("xterm-256color", "screen"), [](const auto& info) {
                             std::string term = info.param;
                             std::erase(term, '-');
                             return term;
                         });

}  // namespace
}  // namespace odx
