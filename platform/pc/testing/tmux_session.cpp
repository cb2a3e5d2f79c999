/*
 * Runs tmux commands through a shell and reads back what they print, so a session holds only a
 * server name, a status file path and a pause. The constructor starts the server and the command
 * in a session called run; the other methods send keys to its pane or ask about it. The waiting
 * methods poll until their condition holds or a deadline passes. The destructor ends the server.
 */
#include "platform/pc/testing/tmux_session.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace pc::testing {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(50);

// Makes one shell word of the text. A single quote closes the string, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'. The command passes through more than one shell, and each
// level of quoting is undone by one of them.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A pipe that cannot be opened gives the same empty text as a command that prints nothing.
std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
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

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A server name of its own for each session: a server being killed may still hold its socket.
std::string NewSocket() {
    static std::atomic<int> sessions{0};
    return "kestrel-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
}

}  // namespace

bool TmuxSession::Available() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

TmuxSession::TmuxSession(const std::string& command, const TmuxOptions& options)
    : socket_(NewSocket()),
      status_file_((std::filesystem::temp_directory_path() / (socket_ + ".status")).string()),
      pause_after_keys_(options.pause_after_keys) {
    // An old file under a reused process id could otherwise be read as this session's status.
    std::remove(status_file_.c_str());
    std::string environment = "LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=" + Quoted(options.term);
    for (const std::string& setting : options.environment) {
        // Quoting the whole setting lets its value hold spaces. It comes after TERM, so a setting
        // for TERM wins over options.term.
        environment.append(" ").append(Quoted(setting));
    }
    // The shell notes the exit status once the command has ended.
    const std::string inner =
        "env " + environment + " sh -c " + Quoted(command + "\necho $? > " + Quoted(status_file_));
    const std::string folder = options.folder.empty() ? "" : " -c " + Quoted(options.folder);
    // remain-on-exit is set in the same tmux command, so that a program that ends at once
    // leaves its messages too.
    Tmux("-f /dev/null new-session -d -s run -x " + std::to_string(options.columns) + " -y " +
         std::to_string(options.rows) + folder + " " + Quoted(inner) +
         " \\; set-option -t run remain-on-exit on");
}

TmuxSession::~TmuxSession() {
    Tmux("kill-server");
    std::remove(status_file_.c_str());
}

void TmuxSession::Send(const std::string& keys) {
    // The keys are not quoted, so the shell splits "Escape Enter" into two keys; characters
    // special to the shell need quoting by the caller.
    Tmux("send-keys -t run " + keys);
    std::this_thread::sleep_for(pause_after_keys_);
}

bool TmuxSession::SendAndWaitForChange(const std::string& keys, std::chrono::milliseconds limit) {
    const auto look = [this] { return Screen() + Format("#{cursor_x},#{cursor_y}"); };
    // Taken before the keys go out, since a fast program may have redrawn by the time Send
    // returns.
    const std::string before = look();
    Send(keys);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (look() == before) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

void TmuxSession::Type(const std::string& text) {
    // -l sends the text as characters, not key names, and -- lets it begin with a dash.
    Tmux("send-keys -t run -l -- " + Quoted(text));
}

std::string TmuxSession::Screen() {
    return Tmux("capture-pane -p -t run");
}

std::string TmuxSession::ScreenWithColours() {
    return Tmux("capture-pane -p -e -t run");
}

std::string TmuxSession::ScreenAndHistory() {
    return Tmux("capture-pane -p -S - -t run");
}

std::string TmuxSession::Line(int row) {
    const std::string screen = Screen();
    std::size_t start = 0;
    // Each turn moves past one newline: for row 1 of "ab\ncd" start goes from 0 to 3. Too few
    // newlines leave it at npos, which gives an empty line.
    for (int r = 0; r < row && start != std::string::npos; ++r) {
        start = screen.find('\n', start);
        start = start == std::string::npos ? start : start + 1;
    }
    return start == std::string::npos ? "" : screen.substr(start, screen.find('\n', start) - start);
}

bool TmuxSession::WaitFor(const std::string& text, std::string* seen,
                          std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The screen is read before the deadline is checked, so even a zero limit gets one look.
        const std::string screen = Screen();
        if (screen.find(text) != std::string::npos) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            if (seen != nullptr) {
                *seen = screen;
            }
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

bool TmuxSession::WaitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Format("#{pane_dead}") != "1") {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

std::string TmuxSession::ExitStatus(std::chrono::milliseconds limit) {
    if (!WaitForExit(limit)) {
        return "still running";
    }
    // The shell writes the status before it ends, so the file is complete once the pane is dead.
    return FirstLine(ReadFile(status_file_));
}

std::string TmuxSession::Format(const std::string& format) {
    // Unquoted, a word starting with # would be a comment to the shell.
    return FirstLine(Tmux("display-message -p -t run " + Quoted(format)));
}

std::string TmuxSession::ProgramPid() {
    return FirstLine(Output("pgrep -P " + Format("#{pane_pid}")));
}

void TmuxSession::Resize(int columns, int rows) {
    Tmux("resize-window -t run -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

// The server runs each command with bash, which is also the pane's $SHELL, whoever runs the
// tests: without $SHELL tmux would take the user's login shell, which for "nobody" is nologin.
std::string TmuxSession::Tmux(const std::string& arguments) {
    // Error messages are dropped, so a tmux command that fails shows up here only as missing
    // output.
    return Output("SHELL=/bin/bash tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

}  // namespace pc::testing
