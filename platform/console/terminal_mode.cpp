/*
 * Switches a terminal to key or line input for the life of one object. The constructor saves the
 * mode, installs the signal handlers and sets the new mode; the destructor undoes this. A handler
 * receives just a signal number, so the descriptor, both modes and the previous actions are
 * file-level variables. They hold the state of one changed TerminalMode, so two such objects must
 * not overlap.
 */
#include "platform/console/terminal_mode.h"

#include <signal.h>

#include <array>

namespace console {
namespace {

constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

int restoreFd = -1;
termios restoreMode{};
termios activeMode{};
std::array<struct sigaction, kEndingSignals.size()> previousActions{};
struct sigaction previousStop {};
struct sigaction previousContinue {};

// The previous actions go back before the raise, or this handler would run again. The signal is
// blocked while its handler runs, so it takes effect on return.
void RestoreAndReraise(int signal) {
    tcsetattr(restoreFd, TCSANOW, &restoreMode);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
    raise(signal);
}

// Continued after a stop: the mode is set again, whatever the shell left.
void SetModeAgain(int) {
    tcsetattr(restoreFd, TCSANOW, &activeMode);
}

// Ctrl-Z: the user's shell gets the terminal back as it was, and the mode comes back when the
// program is continued (or at once, where the stop does not take).
void StopWithModeRestored(int) {
    tcsetattr(restoreFd, TCSANOW, &restoreMode);
    struct sigaction standard {};
    struct sigaction caught {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGTSTP, &standard, &caught);
    sigset_t stop;
    sigset_t previous;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    // SIGTSTP is blocked inside its own handler; once unblocked, the raise stops the program here,
    // and the lines below run after it continues.
    sigprocmask(SIG_UNBLOCK, &stop, &previous);
    raise(SIGTSTP);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    sigaction(SIGTSTP, &caught, nullptr);
    SetModeAgain(SIGCONT);
}

void Catch(int signal, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    // Lets a read that the signal interrupted go on afterwards.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, previous);
}

void GuardSignals(int fd, const termios& mode, const termios& active) {
    restoreFd = fd;
    restoreMode = mode;
    activeMode = active;
    struct sigaction action {};
    action.sa_handler = RestoreAndReraise;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &action, &previousActions[i]);
    }
    Catch(SIGTSTP, StopWithModeRestored, &previousStop);
    Catch(SIGCONT, SetModeAgain, &previousContinue);
}

void ReleaseSignals() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
    sigaction(SIGTSTP, &previousStop, nullptr);
    sigaction(SIGCONT, &previousContinue, nullptr);
}

}  // namespace

TerminalMode::TerminalMode(int fd, Kind kind) : fd_(fd) {
    if (tcgetattr(fd, &saved_) != 0) {
        return;
    }
    termios mode = saved_;
    if (kind == Kind::Keys) {
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        // Enter then arrives as byte 13, not as a newline.
        mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
    } else {
        mode.c_lflag |= ICANON | ECHO | ECHOE | ECHOK;
        mode.c_iflag |= ICRNL;
    }
    // The handlers come first, so that a signal right after the mode change already finds them.
    GuardSignals(fd, saved_, mode);
    changed_ = tcsetattr(fd, TCSANOW, &mode) == 0;
    if (!changed_) {
        ReleaseSignals();
    }
}

TerminalMode::~TerminalMode() {
    if (changed_) {
        // The mode goes back while the handlers still guard it.
        tcsetattr(fd_, TCSANOW, &saved_);
        ReleaseSignals();
    }
}

}  // namespace console
