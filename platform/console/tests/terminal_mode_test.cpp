// The single-key mode on a real terminal (a pseudo-terminal): set for the time of a read, and
// set again when the program is continued after the shell has put its own mode back.

#include "platform/console/terminal_mode.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "platform/console/stream_console.h"

namespace console {
namespace {

class PseudoTerminal {
  public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
            slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        }
    }
    ~PseudoTerminal() {
        close(slave_);
        close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int master() const { return master_; }
    int slave() const { return slave_; }
    bool Canonical() const {
        termios mode{};
        tcgetattr(slave_, &mode);
        return (mode.c_lflag & ICANON) != 0;
    }
    // Waits until the terminal's line mode is `canonical`; false if it does not come.
    bool WaitUntilCanonical(bool canonical) const {
        for (int i = 0; i < 200 && Canonical() != canonical; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Canonical() == canonical;
    }

  private:
    int master_ = -1;
    int slave_ = -1;
};

TEST(TerminalMode, TheKeyModeIsSetAgainOnContinueAndTheOldModeComesBack) {
    PseudoTerminal terminal;
    ASSERT_GE(terminal.slave(), 0);
    ASSERT_TRUE(terminal.Canonical());
    StreamConsole console({terminal.slave(), terminal.slave(), terminal.slave(), true, true});
    auto key = std::async(std::launch::async, [&] { return console.ReadKey(); });
    ASSERT_TRUE(terminal.WaitUntilCanonical(false));

    // As the user's shell leaves the terminal while the program is stopped.
    termios shell{};
    tcgetattr(terminal.slave(), &shell);
    shell.c_lflag |= ICANON | ECHO;
    tcsetattr(terminal.slave(), TCSANOW, &shell);
    ASSERT_EQ(kill(getpid(), SIGCONT), 0);
    const bool keyMode = terminal.WaitUntilCanonical(false);
    EXPECT_TRUE(keyMode);

    // One key, without Enter (which a line mode would still wait for).
    ASSERT_EQ(write(terminal.master(), keyMode ? "k" : "k\n", keyMode ? 1 : 2), keyMode ? 1 : 2);
    EXPECT_EQ(key.get(), 'k');
    EXPECT_TRUE(terminal.Canonical());
}

}  // namespace
}  // namespace console
