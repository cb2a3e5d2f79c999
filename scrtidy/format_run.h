#pragma once
// The formatting run: the formatted text goes to a fresh file that takes the script's place
// (with its mode, and its owner where that can be kept) only when it is complete, and the
// script's old text is kept under the backup name unless the backup is to be deleted. A
// symbolic link is followed: the file it points to is formatted, its backup goes beside that
// file, and the link stays. A script with other hard links is rewritten in place. On any
// failure the script and an old backup are as they were.

#include <string>

#include "platform/dos/environment.h"
#include "scrtidy/console.h"
#include "scrtidy/settings.h"

namespace scrtidy {

enum class RunEnd {
    Done,
    BackupIsTheFile,  // refused before anything was touched
    Fault,            // a file operation failed: `error` holds its DOS code
};

struct RunResult {
    RunEnd end = RunEnd::Done;
    int error = 0;
};

// `name` is the DOS name of an existing script. Each line written is echoed to the console,
// cut before column 80.
RunResult FormatScript(const std::string& name, const RunSettings& settings, Console& console,
                       const dos::Environment& environment);

}  // namespace scrtidy
