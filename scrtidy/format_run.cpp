#include "scrtidy/format_run.h"

#include <algorithm>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/resolve.h"
#include "scrtidy/backup_name.h"
#include "scrtidy/formatter.h"
#include "scrtidy/line_reader.h"
#include "scrtidy/output_file.h"

namespace scrtidy {
namespace {

constexpr std::size_t kScreenWidth = 79;

RunResult Failed(int error) {
    return {RunEnd::Fault, error};
}

// Frees the backup name and moves the script there. A folder is never renamed: it would
// fail as soon as it was opened for reading, after it had been moved.
int MoveToBackup(const std::string& script, const std::string& backup) {
    dos::FileInfo info;
    if (const int error = dos::GetFileInfo(script, info)) {
        return error;
    }
    if (info.attributes & dos::kDirectory) {
        return dos::kAccessDenied;
    }
    if (dos::GetFileInfo(backup, info) == dos::kOk) {
        if (const int error = dos::DeleteFile(backup)) {
            return error;
        }
    }
    return dos::RenameFile(script, backup);
}

int FormatLines(dos::File& input, dos::File& output, const RunSettings& settings,
                Console& console) {
    LineReader reader(input);
    LineEnd lineEnd = LineEnd::CarriageReturnLineFeed;
    if (const int error = reader.FirstLineEnd(lineEnd)) {
        return error;
    }
    OutputFile writer(output, lineEnd);
    Formatter formatter(settings);
    for (;;) {
        std::string_view raw;
        bool got = false;
        if (const int error = reader.Next(raw, got)) {
            return error;
        }
        if (!got) {
            break;
        }
        const std::string_view line = formatter.Format(raw);
        if (const int error = writer.WriteLine(line)) {
            return error;
        }
        console.Line(line.substr(0, std::min(line.size(), kScreenWidth)));
    }
    return writer.Close();
}

}  // namespace

RunResult FormatScript(const std::string& name, const RunSettings& settings, Console& console,
                       const dos::Environment& environment) {
    const std::string backupName = BackupName(name, settings.backupExtension);
    if (BackupIsTheFile(name, backupName)) {
        return {RunEnd::BackupIsTheFile, 0};
    }
    const dos::Resolved script = dos::ResolvePath(name, dos::Lookup::Existing, environment);
    if (script.error != dos::kOk) {
        return Failed(script.error);
    }
    const dos::Resolved backup = dos::ResolvePath(backupName, dos::Lookup::ForCreate, environment);
    if (backup.error != dos::kOk) {
        return Failed(backup.error);
    }
    if (const int error = MoveToBackup(script.path, backup.path)) {
        return Failed(error);
    }
    dos::File input;
    dos::File output;
    int error = input.Open(backup.path, dos::OpenMode::Read);
    if (error == dos::kOk) {
        error = output.Open(script.path, dos::OpenMode::Create);
    }
    if (error == dos::kOk) {
        error = FormatLines(input, output, settings, console);
    }
    if (error == dos::kOk) {
        error = input.Close();
    }
    if (error == dos::kOk && !settings.backupKept) {
        error = dos::DeleteFile(backup.path);
    }
    return error == dos::kOk ? RunResult{} : Failed(error);
}

}  // namespace scrtidy
