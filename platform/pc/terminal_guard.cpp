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
    int resize_pipe[2] = {-1, -1};
    volatile sig_atomic_t resized = 0;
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

void OnResize(int) {
    state.resized = 1;
    char byte = 1;
    ssize_t ignored = write(state.resize_pipe[1], &byte, 1);
    (void)ignored;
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

    if (pipe(state.resize_pipe) == 0) {
        for (int fd : state.resize_pipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    struct sigaction winch = {};
    winch.sa_handler = OnResize;
    winch.sa_flags = SA_RESTART;
    sigemptyset(&winch.sa_mask);
    sigaction(SIGWINCH, &winch, &state.previous_winch);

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
    for (int& fd : state.resize_pipe) {
        close(fd);
        fd = -1;
    }
    state.installed = false;
}

void SetExitHook(void (*restore)()) {
    state.exit_hook = restore;
}

int ResizeDescriptor() {
    return state.installed ? state.resize_pipe[0] : -1;
}

bool TakeResize() {
    if (!state.installed || !state.resized) {
        return false;
    }
    state.resized = 0;
    char buffer[64];
    while (read(state.resize_pipe[0], buffer, sizeof(buffer)) > 0) {
    }
    return true;
}

void IgnoreKeyboardSignals(bool ignore) {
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
