#include "scrtidy/format_run.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/output_file.h"
#include "platform/dos/resolve.h"
#include "scrtidy/backup_file.h"
#include "scrtidy/backup_name.h"
#include "scrtidy/format_lines.h"

namespace scrtidy {
namespace {

RunResult Failed(int error) {
    return {RunEnd::Fault, error};
}

// The Linux paths of the run: the script, a symbolic link followed to the file it points to,
// and the backup, beside that file and named after it.
struct RunPaths {
    std::string script;
    std::string backup;
};

bool IsLink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

RunResult FindPaths(const std::string& name, const RunSettings& settings,
                    const dos::Environment& environment, RunPaths& paths) {
    std::string backupName = BackupName(name, settings.backupExtension);
    if (BackupIsTheFile(name, backupName)) {
        return {RunEnd::BackupIsTheFile, 0};
    }
    const dos::Resolved script = dos::ResolvePath(name, dos::Lookup::Existing, environment);
    if (script.error != dos::kOk) {
        return Failed(script.error);
    }
    paths.script = script.path;
    char target[PATH_MAX];
    if (IsLink(script.path) && realpath(script.path.c_str(), target) != nullptr) {
        paths.script = target;
        backupName = BackupName(paths.script, settings.backupExtension);
        if (BackupIsTheFile(paths.script, backupName)) {
            return {RunEnd::BackupIsTheFile, 0};
        }
    }
    const dos::Resolved backup = dos::ResolvePath(backupName, dos::Lookup::ForCreate, environment);
    if (backup.error != dos::kOk) {
        return Failed(backup.error);
    }
    paths.backup = backup.path;
    return {};
}

// With the backup set to be deleted, no old backup is left either.
int RemoveOldBackup(const std::string& backup) {
    struct stat info {};
    if (lstat(backup.c_str(), &info) != 0) {
        return dos::kOk;
    }
    return dos::DeleteFile(backup);
}

// Formats the script into a fresh file that takes its place (with its mode and owner) only
// when complete: on any failure the script is as it was.
int FormatInPlace(const RunPaths& paths, const RunSettings& settings, Console& console) {
    // Only a regular file is formatted: a folder, a FIFO or a device is refused at once.
    dos::File input;
    if (const int error = input.Open(paths.script, dos::OpenMode::ReadRegular)) {
        return error;
    }
    dos::OutputFile output;
    if (const int error = output.Open(paths.script)) {
        return error;
    }
    int error = FormatLines(input, output.file(), settings, console);
    if (error == dos::kOk) {
        error = input.Close();
    }
    if (error == dos::kOk && settings.backupKept) {
        error = KeepBackup(paths.script, paths.backup);
    }
    if (error != dos::kOk) {
        output.Abandon();
        return error;
    }
    if (const int committed = output.Commit()) {
        return committed;
    }
    return settings.backupKept ? dos::kOk : RemoveOldBackup(paths.backup);
}

}  // namespace

RunResult FormatScript(const std::string& name, const RunSettings& settings, Console& console,
                       const dos::Environment& environment) {
    RunPaths paths;
    if (const RunResult found = FindPaths(name, settings, environment, paths);
        found.end != RunEnd::Done) {
        return found;
    }
    const int error = FormatInPlace(paths, settings, console);
    return error == dos::kOk ? RunResult{} : Failed(error);
}

}  // namespace scrtidy
