#pragma once
// A full-screen program killed by a signal while it runs in tmux. A shell in the pane runs the
// program and, once it has ended, notes the program's exit status and the terminal's modes, so
// that a test can tell whether the program gave the terminal back.

#include <functional>
#include <optional>
#include <string>

#include "platform/pc/testing/tmux_session.h"

namespace pc::testing {

struct AfterSignal {
    std::string status;  // the exit status the shell saw, such as "143"
    // Line input and echo back on, and the alternate screen left.
    bool terminal_given_back = false;
    std::string modes;  // what stty said, for a failure message
};

// Runs `command` in `folder`; `reach` drives the program to the point where `signal` is to
// reach it and tells whether it got there. Nothing comes back if it did not, or if the
// program or its shell did not end.
std::optional<AfterSignal> KillInTmux(const std::string& command, const std::string& folder,
                                      int signal, const std::function<bool(TmuxSession&)>& reach);

}  // namespace pc::testing
