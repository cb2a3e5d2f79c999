#pragma once
// The command loop of the list screen: draw the page, read a key, run its command.

#include <cstdint>

#include "odx/screens/editor.h"

namespace odx {

// Starts with the first view and ResetEditor, and returns once the user has agreed to leave.
void RunCommandLoop(Editor& editor);

// Runs the command of one key. A key that is no command sounds the beep and discards the keys
// typed ahead. A command that changes the directory is recorded as one undo step.
void RunKey(Editor& editor, std::uint16_t key);

}  // namespace odx
