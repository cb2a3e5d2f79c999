#include "scrtidy/settings_file.h"

#include <unistd.h>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/resolve.h"
#include "platform/dos/safe_save.h"

namespace scrtidy {
namespace {

constexpr const char* kFallbackProgram = "BASTIDY.EXE";

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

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
    // A rename is the only way the running program can be replaced; where the folder refuses
    // it, the program file must not be written in its place.
    if (files.Access(FolderOf(programFile), W_OK) != 0) {
        return {SaveEnd::Fault, dos::kAccessDenied};
    }
    if (const int error = dos::SaveFileSafely(programFile, bytes, files)) {
        return {SaveEnd::Fault, error};
    }
    return {};
}

}  // namespace scrtidy
