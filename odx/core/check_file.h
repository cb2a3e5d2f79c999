#pragma once
// Whether a named file can be loaded as the directory to edit.

#include <string>

namespace odx {

constexpr int kCheckLoadable = 0;
constexpr int kCheckMissing = -1;
constexpr int kCheckReadOnly = 1;
constexpr int kCheckCannotOpen = 2;
constexpr int kCheckNoSize = 3;
constexpr int kCheckWrongSize = 4;
constexpr int kCheckWrongExtension = 5;

// A name whose last component has no extension gets ".DIR" appended (the caller's text changes)
// before the checks. Gives one of the codes above: loadable, missing, read-only, cannot be
// opened, size unknown, not 23050 bytes, extension other than ".DIR".
int CheckDirectoryFile(std::string& name);

}  // namespace odx
