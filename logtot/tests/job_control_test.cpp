// logtot's page pause under job control in tmux, from a shell that leaves the terminal's
// modes as a stopped program left them (dash): Ctrl-Z at the pause gives the shell its modes
// back, and after fg the pause takes one key again, without Enter.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/tmux_session.h"
#include "platform/pc/testing/wait_for_file.h"

namespace logtot {
namespace {

using pc::testing::TmuxSession;

TEST(LogtotJobControl, CtrlZAtThePauseGivesTheShellItsModesAndFgTakesOneKeyAgain) {
    if (!TmuxSession::Available()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    dos::testing::TempFolder folder;
    std::string log;
    ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/KESTRL.FON", log), 0);
    folder.Write("KESTRL.FON", log);
    folder.Write("LOGTOT.CFG", "KESTRL.FON\r\n1\r\nN/A\r\n");  // the report goes to the screen
    pc::testing::TmuxOptions options;
    options.folder = folder.path();
    options.term = "xterm-256color";
    options.environment = {"PS1=job-shell$ "};
    options.pause_after_keys = std::chrono::milliseconds(80);
    TmuxSession session("exec sh -i", options);
    ASSERT_TRUE(session.WaitFor("job-shell$"));
    session.Type("stty -g > before; " + std::string(KESTREL_BIN_DIR) + "/logtot");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("MM/YY")) << session.Screen();
    session.Type("03/92");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("Press any key to contine...")) << session.Screen();

    session.Send("C-z");
    ASSERT_TRUE(session.WaitFor("Stopped")) << session.Screen();
    session.Type("stty -g > stopped; fg");
    session.Send("Enter");
    const std::string before = pc::testing::ReadFile(folder / "before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(pc::testing::WaitForFile(folder / "stopped").value_or("none"), before);
    session.Type("x");  // one key, no Enter: the next page
    std::string seen;
    EXPECT_TRUE(session.WaitFor("Night Heron Node", &seen)) << seen;
}

}  // namespace
}  // namespace logtot
