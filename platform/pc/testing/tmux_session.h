#pragma once
// Drives a program in a detached tmux session on a private server, for end-to-end tests: keys
// go in with send-keys, the screen comes back with capture-pane. The pane stays after the
// program ends, so that its last screen can still be read, and its exit status is noted.

#include <chrono>
#include <string>
#include <vector>

namespace pc::testing {

struct TmuxOptions {
    std::string folder;  // where the command starts; empty for this process's folder
    std::string term = "tmux-256color";
    int columns = 80;
    int rows = 25;
    std::vector<std::string> environment;  // extra NAME=value settings, such as COMSPEC
    // A pause after each Send, for programs that read keys one at a time.
    std::chrono::milliseconds pause_after_keys{0};
};

class TmuxSession {
  public:
    static bool Available();

    // Starts `command` (a shell command line) in a UTF-8 locale.
    explicit TmuxSession(const std::string& command, const TmuxOptions& options = {});
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys in tmux's send-keys notation ("Escape", "Enter", "Space", ...) or literal text.
    void Send(const std::string& keys);
    // Sends `keys` and waits until the screen or the cursor changes: false if neither does
    // within the time. For keys such as Escape that must not reach the program together with
    // the next ones, however slowly it runs.
    bool SendAndWaitForChange(const std::string& keys,
                              std::chrono::milliseconds limit = std::chrono::seconds(10));
    void Type(const std::string& text);
    std::string Screen();
    // The screen with its colours and attributes as escape sequences.
    std::string ScreenWithColours();
    // The screen and the lines scrolled off it (tmux scrolls a dead pane's last screen away).
    std::string ScreenAndHistory();
    // One row of the screen, from 0; empty past the last.
    std::string Line(int row);
    // Waits until the screen shows `text`; false (with the last screen in `seen`) if it does
    // not within the time.
    bool WaitFor(const std::string& text, std::string* seen = nullptr,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits until the command has ended.
    bool WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits for the command to end and gives its exit status ("143" for SIGTERM), or
    // "still running".
    std::string ExitStatus(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // A tmux format such as "#{alternate_on}" expanded for the pane.
    std::string Format(const std::string& format);
    // The process id of the program, the child of the pane's shell; empty if there is none.
    std::string ProgramPid();
    void Resize(int columns, int rows);

  private:
    std::string Tmux(const std::string& arguments);

    std::string socket_;
    std::string status_file_;
    std::chrono::milliseconds pause_after_keys_;
};

}  // namespace pc::testing
