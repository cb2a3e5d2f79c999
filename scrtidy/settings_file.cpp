#include "scrtidy/settings_file.h"

#include <unistd.h>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/fresh_file.h"
#include "platform/dos/resolve.h"
#include "platform/dos/save_target.h"

namespace scrtidy {
namespace {

constexpr const char* kFallbackProgram = "BASTIDY.EXE";

// Where the record starts, when the marker occurs exactly once.
std::optional<std::size_t> RecordAt(const std::string& bytes) {
    const std::string marker = Marker();
    const std::size_t first = bytes.find(marker);
    if (first == std::string::npos || bytes.find(marker, first + 1) != std::string::npos) {
        return std::nullopt;
    }
    if (bytes.size() - first < kRecordSize) {
        return std::nullopt;
    }
    return first;
}

// The fresh file for the patched program, with the program's mode, and its owner where that
// can be kept. A copy that cannot keep the owner is the user's own: the running program
// cannot be written in place.
int CreatePatchedCopy(const dos::SaveTarget& program, dos::FileLayer& files, std::string& path,
                      int& fd) {
    int error = 0;
    dos::FreshFile created = dos::CreateFreshFile(program, files, path, fd, error);
    if (created == dos::FreshFile::UseInPlace) {
        dos::SaveTarget asOwner = program;
        asOwner.info.st_uid = geteuid();
        asOwner.info.st_gid = getegid();
        created = dos::CreateFreshFile(asOwner, files, path, fd, error);
    }
    if (created == dos::FreshFile::Created) {
        return dos::kOk;
    }
    return created == dos::FreshFile::UseInPlace ? dos::kAccessDenied
                                                 : dos::ErrorFromErrno(error, dos::Operation::Open);
}

// Puts `bytes` in the program's place: a patched copy beside it renamed over it, never a
// rewrite of the running file (Linux refuses that). Another hard link to the program keeps
// the old file.
int ReplaceProgram(const std::string& programFile, const std::string& bytes,
                   dos::FileLayer& files) {
    dos::SaveTarget program;
    if (const int error = dos::FindSaveTarget(programFile, files, program)) {
        return error;
    }
    std::string copy;
    int fd = -1;
    if (const int error = CreatePatchedCopy(program, files, copy, fd)) {
        return error;
    }
    int error = files.Write(fd, bytes.data(), bytes.size());
    if (error == 0) {
        error = files.Sync(fd);
    }
    const int closed = files.Close(fd);
    error = error != 0 ? error : closed;
    if (error == 0) {
        error = files.Rename(copy, program.path);
    }
    if (error != 0) {
        files.Remove(copy);
        return dos::ErrorFromErrno(error, dos::Operation::Write);
    }
    return dos::kOk;
}

}  // namespace

std::optional<std::string> FindProgramFile(const std::string& reportedPath,
                                           const dos::Environment& environment) {
    std::string path = reportedPath;
    if (path.empty()) {
        path = dos::ResolvePath(kFallbackProgram, dos::Lookup::Existing, environment).path;
    }
    dos::FileInfo info;
    if (dos::GetFileInfo(path, info) != dos::kOk || (info.attributes & dos::kDirectory)) {
        return std::nullopt;
    }
    return path;
}

SaveResult SaveDefaults(const std::string& programFile, const SettingsValues& values,
                        dos::FileLayer& files) {
    std::string bytes;
    if (const int error = dos::ReadWholeFile(programFile, bytes, dos::OpenMode::ReadRegular)) {
        return {SaveEnd::Fault, error};
    }
    const auto at = RecordAt(bytes);
    if (!at) {
        return {SaveEnd::MarkerNotOnce, 0};
    }
    bytes.replace(*at + kMarkerSize, kValuesSize, values.data(), kValuesSize);
    if (const int error = ReplaceProgram(programFile, bytes, files)) {
        return {SaveEnd::Fault, error};
    }
    return {};
}

}  // namespace scrtidy
