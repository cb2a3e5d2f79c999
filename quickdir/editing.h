#pragma once
// The editing phase: the status bar with the directory's path, the list of entries built once
// from the file, and the form for the entry picked, until Esc and a confirmation at the list.

#include <string>

#include "platform/kit/kit.h"

namespace quickdir {

// `shown` is the path as the user gave or chose it, `path` the Linux path of that file.
// Gives the exit status: 0 when the user leaves, 1 after the fatal error box or a notice.
int RunEditingPhase(kit::Kit& kit, const std::string& shown, const std::string& path);

}  // namespace quickdir
