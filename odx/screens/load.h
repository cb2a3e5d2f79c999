#pragma once
// Loading a directory file into memory, or starting an empty one under a new name.

#include <string>

#include "odx/screens/editor.h"

namespace odx {

constexpr const char* kUntitledFileName = "UNTITLED.DIR";

// Checks the file (check_file.h; `name` gets ".DIR" when it has no extension) and loads it.
// Gives 0 when a directory is now in memory (loaded, or created empty after the create
// question), -1 when the user declined to create a missing file while a current file
// existed, or the check's positive code when the file was rejected, the directory in memory
// untouched. The caller runs ResetEditor after a 0.
int LoadDirectory(Editor& editor, std::string& name);

// The message of a positive LoadDirectory code, the name shortened when it would not fit.
std::string LoadMessage(int code, const std::string& name);

}  // namespace odx
