#include "platform/console/terminal_mode.h"

#include <signal.h>

#include <array>

namespace console {
namespace {

constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

int restoreFd = -1;
termios restoreMode{};
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

void RestoreAndReraise(int signal) {
    tcsetattr(restoreFd, TCSANOW, &restoreMode);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
    raise(signal);
}

void GuardSignals(int fd, const termios& mode) {
    restoreFd = fd;
    restoreMode = mode;
    struct sigaction action {};
    action.sa_handler = RestoreAndReraise;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &action, &previousActions[i]);
    }
}

void ReleaseSignals() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
}

}  // namespace

TerminalMode::TerminalMode(int fd, Kind kind) : fd_(fd) {
    if (tcgetattr(fd, &saved_) != 0) {
        return;
    }
    termios mode = saved_;
    if (kind == Kind::Keys) {
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
    } else {
        mode.c_lflag |= ICANON | ECHO | ECHOE | ECHOK;
        mode.c_iflag |= ICRNL;
    }
    GuardSignals(fd, saved_);
    changed_ = tcsetattr(fd, TCSANOW, &mode) == 0;
    if (!changed_) {
        ReleaseSignals();
    }
}

TerminalMode::~TerminalMode() {
    if (changed_) {
        tcsetattr(fd_, TCSANOW, &saved_);
        ReleaseSignals();
    }
}

}  // namespace console
