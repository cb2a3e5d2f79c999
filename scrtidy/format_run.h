#pragma once
// The formatting run: the script is renamed to its backup name, the formatted text is written
// under its own name, and the backup is deleted unless it is to be kept.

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
