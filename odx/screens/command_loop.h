#pragma once
// The command loop of the list screen: draw the page, read a key, run its command.

#include "odx/screens/editor.h"

namespace odx {

// Starts with the first view and ResetEditor, and returns once the user has agreed to leave.
// A key that is no command sounds the beep and discards the keys typed ahead.
void RunCommandLoop(Editor& editor);

}  // namespace odx
