#include "platform/pc/terminal_guard.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace pc::terminal_guard {
namespace {

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT};
constexpr int kFatalCount = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);

struct State {
    bool installed = false;
    int input_fd = -1;
    int output_fd = -1;
    termios modes{};
    char reset[512] = {};
    size_t reset_length = 0;
    struct sigaction previous[kFatalCount] = {};
    struct sigaction previous_winch = {};
    struct sigaction previous_stop = {};
    struct sigaction previous_continue = {};
    int wake_pipe[2] = {-1, -1};
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t stop_asked = 0;
    volatile sig_atomic_t continued = 0;
    volatile sig_atomic_t child_has_terminal = 0;
    void (*exit_hook)() = nullptr;
    bool exit_registered = false;
    struct sigaction saved_int = {};
    struct sigaction saved_quit = {};
};

State state;

void RestoreTerminal() {
    if (state.reset_length > 0) {
        ssize_t ignored = write(state.output_fd, state.reset, state.reset_length);
        (void)ignored;
    }
    tcsetattr(state.input_fd, TCSANOW, &state.modes);
}

void OnFatalSignal(int signal_number) {
    RestoreTerminal();
    // SA_RESETHAND has put the default action back; raising again takes it.
    raise(signal_number);
}

void Wake() {
    char byte = 1;
    ssize_t ignored = write(state.wake_pipe[1], &byte, 1);
    (void)ignored;
}

void OnResize(int) {
    state.resized = 1;
    Wake();
}

// A stop asked for (kill -TSTP; Ctrl-Z is a key in raw mode) is taken when the program next
// shows the screen or waits for a key, where the terminal can be handed back first. While a
// child has the terminal, stops follow the child's (the wait in platform/dos/child.cpp).
void OnStop(int) {
    if (!state.child_has_terminal) {
        state.stop_asked = 1;
        Wake();
    }
}

// Continued after a stop that could not be caught (SIGSTOP): the terminal is taken again.
void OnContinue(int) {
    if (!state.child_has_terminal) {
        state.continued = 1;
        Wake();
    }
}

void Catch(int signal_number, void (*handler)(int), struct sigaction* previous) {
    struct sigaction caught = {};
    caught.sa_handler = handler;
    caught.sa_flags = SA_RESTART;
    sigemptyset(&caught.sa_mask);
    sigaction(signal_number, &caught, previous);
}

// Takes a noted signal. The wake pipe is emptied first, so that a signal that comes after
// it is emptied wakes the program again.
bool Take(volatile sig_atomic_t& noted) {
    if (!state.installed) {
        return false;
    }
    char buffer[64];
    while (read(state.wake_pipe[0], buffer, sizeof(buffer)) > 0) {
    }
    if (!noted) {
        return false;
    }
    noted = 0;
    return true;
}

void AtExit() {
    if (state.installed && state.exit_hook != nullptr) {
        state.exit_hook();
    }
}

}  // namespace

void Install(int input_fd, int output_fd, const termios& modes, const std::string& reset) {
    state.input_fd = input_fd;
    state.output_fd = output_fd;
    state.modes = modes;
    state.reset_length = std::min(reset.size(), sizeof(state.reset));
    std::memcpy(state.reset, reset.data(), state.reset_length);

    struct sigaction fatal = {};
    fatal.sa_handler = OnFatalSignal;
    fatal.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&fatal.sa_mask);
    for (int i = 0; i < kFatalCount; ++i) {
        sigaction(kFatalSignals[i], &fatal, &state.previous[i]);
    }

    if (pipe(state.wake_pipe) == 0) {
        for (int fd : state.wake_pipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    Catch(SIGWINCH, OnResize, &state.previous_winch);
    // In place of the terminal library's own handler, which would draw over a child program.
    Catch(SIGTSTP, OnStop, &state.previous_stop);
    Catch(SIGCONT, OnContinue, &state.previous_continue);

    if (!state.exit_registered) {
        std::atexit(AtExit);
        state.exit_registered = true;
    }
    state.installed = true;
}

void Remove() {
    if (!state.installed) {
        return;
    }
    for (int i = 0; i < kFatalCount; ++i) {
        sigaction(kFatalSignals[i], &state.previous[i], nullptr);
    }
    sigaction(SIGWINCH, &state.previous_winch, nullptr);
    sigaction(SIGTSTP, &state.previous_stop, nullptr);
    sigaction(SIGCONT, &state.previous_continue, nullptr);
    for (int& fd : state.wake_pipe) {
        close(fd);
        fd = -1;
    }
    state.installed = false;
}

void SetExitHook(void (*restore)()) {
    state.exit_hook = restore;
}

int WakeDescriptor() {
    return state.installed ? state.wake_pipe[0] : -1;
}

bool TakeResize() {
    return Take(state.resized);
}

bool TakeStop() {
    return Take(state.stop_asked);
}

bool TakeContinue() {
    return Take(state.continued);
}

void StopNow() {
    struct sigaction standard = {};
    struct sigaction caught = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGTSTP, &standard, &caught);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &caught, nullptr);
    state.continued = 0;
}

void IgnoreKeyboardSignals(bool ignore) {
    state.child_has_terminal = ignore ? 1 : 0;
    if (ignore) {
        struct sigaction ignored = {};
        ignored.sa_handler = SIG_IGN;
        sigemptyset(&ignored.sa_mask);
        sigaction(SIGINT, &ignored, &state.saved_int);
        sigaction(SIGQUIT, &ignored, &state.saved_quit);
    } else {
        sigaction(SIGINT, &state.saved_int, nullptr);
        sigaction(SIGQUIT, &state.saved_quit, nullptr);
    }
}

}  // namespace pc::terminal_guard
