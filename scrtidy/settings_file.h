#pragma once
// Finding the program's own file and saving new defaults into it.
//
// The running program file is never written: the new defaults go into a patched copy beside
// it, which is renamed over the program with its permissions (and its owner where that can be
// kept), so that the next run starts with them. Another hard link to the program keeps the old
// file and its old defaults.

#include <optional>
#include <string>

#include "platform/dos/environment.h"
#include "platform/dos/file_layer.h"
#include "scrtidy/settings.h"

namespace scrtidy {

// The program's own file: the path the system reports for the running program, or else
// "BASTIDY.EXE" in the current folder. Nothing when that file does not exist.
std::optional<std::string> FindProgramFile(const std::string& reportedPath,
                                           const dos::Environment& environment);

enum class SaveEnd {
    Saved,
    MarkerNotOnce,  // the record cannot be told apart: nothing was written
    Fault,          // `error` holds the DOS code
};

struct SaveResult {
    SaveEnd end = SaveEnd::Saved;
    int error = 0;
};

// Writes the 14 values after the marker, which must occur exactly once in the whole file.
// A folder that cannot be written gives the access-denied code.
SaveResult SaveDefaults(const std::string& programFile, const SettingsValues& values,
                        dos::FileLayer& files = dos::SystemFiles());

}  // namespace scrtidy
