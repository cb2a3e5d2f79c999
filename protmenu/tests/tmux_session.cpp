/*
 * Drives tmux through shell command lines: the session's methods go through Tmux, which adds the
 * private server's socket name, and Output, which collects what the command prints. The
 * constructor starts the server and the destructor kills it, so the session lasts as long as the
 * object.
 */
#include "protmenu/tests/tmux_session.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace protmenu::testing {
namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // A failed start gives the same empty string as a command that prints nothing.
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), got);
    }
    pclose(pipe);
    return output;
}

}  // namespace

bool TmuxSession::Available() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

// The process id in the socket name keeps test programs running at the same time apart.
TmuxSession::TmuxSession(const std::string& folder, const std::string& command)
    : socket_("kestrel-protmenu-" + std::to_string(getpid())) {
    const std::string inner =
        "env COMSPEC=/bin/sh LANG=C.UTF-8 LC_ALL=C.UTF-8 "
        "TERM=tmux-256color sh -c " +
        Quoted(command);
    // An empty configuration file keeps the user's tmux settings out. The command is quoted twice
    // because two shells read it, the one popen starts and the one inside tmux.
    Tmux("-f /dev/null new-session -d -s menu -x 80 -y 25 -c " + Quoted(folder) + " " +
         Quoted(inner));
}

TmuxSession::~TmuxSession() {
    Tmux("kill-server");
}

void TmuxSession::Send(const std::string& keys) {
    Tmux("send-keys -t menu " + keys);
}

void TmuxSession::Type(const std::string& text) {
    // With -l the word "Enter" is typed as letters instead of pressing the key, and -- lets the
    // text begin with a dash.
    Tmux("send-keys -t menu -l -- " + Quoted(text));
}

std::string TmuxSession::Screen() {
    return Tmux("capture-pane -p -t menu");
}

std::string TmuxSession::ScreenWithColours() {
    return Tmux("capture-pane -p -e -t menu");
}

bool TmuxSession::WaitFor(const std::string& text, std::string* seen,
                          std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::string screen = Screen();
        if (screen.find(text) != std::string::npos) {
            return true;
        }
        // The clock is checked after the screen, so even a limit of zero gets one look.
        if (std::chrono::steady_clock::now() > deadline) {
            if (seen != nullptr) {
                *seen = screen;
            }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string TmuxSession::Tmux(const std::string& arguments) {
    return Output("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

}  // namespace protmenu::testing
