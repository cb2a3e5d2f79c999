#pragma once
// From a DOS name to the Linux path of the file it means.
//
// Each component of an existing path is found without regard to case: an exact match wins,
// otherwise the first case-insensitive match in sorted order. "X:" maps to the folder in
// KESTREL_DRIVE_X; an unmapped drive is "path not found". NUL is /dev/null.

#include <string>
#include <string_view>

#include "platform/dos/environment.h"

namespace dos {

enum class Lookup {
    Existing,   // the file must exist: "file not found" (2) otherwise
    ForCreate,  // the folders must exist; a missing file gets the name as written
};

struct Resolved {
    int error = 0;     // 0, or the DOS code: 2 file not found, 3 path not found
    std::string path;  // the Linux path (relative when the name was), also formed on error 2
};

Resolved ResolvePath(std::string_view name, Lookup lookup,
                     const Environment& environment = SystemEnvironment());

}  // namespace dos
