#pragma once
// Small shell scripts that stand in for protocol programs and for the command interpreter in
// the tests: each writes where it ran and what it was given into a marker file.

#include <string>

#include "platform/dos/testing/temp_folder.h"

namespace protmenu::testing {

// Writes an executable script `name` (a path inside the folder) that appends to `marker` a
// line "NAME in FOLDER" and a line per argument in brackets.
std::string WriteRecorder(const dos::testing::TempFolder& folder, const std::string& name,
                          const std::string& marker);

}  // namespace protmenu::testing
