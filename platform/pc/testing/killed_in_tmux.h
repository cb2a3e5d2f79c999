#pragma once
// A full-screen program killed by a signal while it runs in tmux. A shell in the pane runs the
// program and, once it has ended, notes the program's exit status and the terminal's modes, so
// that a test can tell whether the program gave the terminal back.

#include <string>
#include <vector>

namespace pc::testing {

// One step on the way to where the signal is to reach the program: wait until the screen
// shows `shown`, then send `keys` (tmux send-keys notation).
struct Step {
    std::string shown;
    std::string keys;
};

// A GoogleTest check, for SIGTERM and then SIGHUP: with `file` in `folder` holding `bytes`,
// runs `command` there, takes `steps`, sends the signal, and expects the program to end by it,
// line input and echo to be back on, the alternate screen left, and `file` as it was.
void ExpectKillsGiveTheTerminalBackAndKeepTheFile(const std::string& command,
                                                  const std::string& folder,
                                                  const std::string& file, const std::string& bytes,
                                                  const std::vector<Step>& steps);

}  // namespace pc::testing
