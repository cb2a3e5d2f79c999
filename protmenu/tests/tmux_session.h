#pragma once
// Drives a program in a detached 80 x 25 tmux session on a private server, for end-to-end
// tests: keys go in with send-keys, the screen comes back with capture-pane.

#include <chrono>
#include <string>

namespace protmenu::testing {

class TmuxSession {
  public:
    static bool Available();

    // Starts `command` (a shell command line) in `folder`, in a UTF-8 locale with COMSPEC set
    // to /bin/sh.
    TmuxSession(const std::string& folder, const std::string& command);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys in tmux's send-keys notation ("Escape", "Enter", "Space", ...) or literal text.
    void Send(const std::string& keys);
    void Type(const std::string& text);
    std::string Screen();
    // The screen with its colours as escape sequences.
    std::string ScreenWithColours();
    // Waits until the screen shows `text`; false (with the last screen in `seen`) if it does
    // not within the time.
    bool WaitFor(const std::string& text, std::string* seen = nullptr,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));

  private:
    std::string Tmux(const std::string& arguments);

    std::string socket_;
};

}  // namespace protmenu::testing
