/*
 * Each operation first resolves the name it was given to a path and stops there if that fails, so
 * a bad name opens or creates nothing. Reads look for an existing file, while saves resolve for
 * creation and send their error code through SaveStatus, which tells two kinds of refused write
 * apart.
 */
#include "logtot/files.h"

#include <sys/stat.h>

#include "platform/dos/error.h"
#include "platform/dos/output_file.h"
#include "platform/dos/resolve.h"
#include "platform/dos/safe_save.h"

namespace logtot {
namespace {

// Any failure of stat counts as absent, and a folder counts as there.
bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Sets `path` only on success.
Status Resolve(std::string_view name, dos::Lookup lookup, const dos::Environment& environment,
               std::string& path) {
    if (name.empty()) {
        return Failed(dos::Fault::BadFileName);
    }
    dos::Resolved resolved = dos::ResolvePath(name, lookup, environment);
    if (resolved.error != 0) {
        return FailedWith(resolved.error);
    }
    path = std::move(resolved.path);
    return Done();
}

// A file that may not be written is "Path/File access error".
Status SaveStatus(int error, const std::string& path) {
    // Access denied may come from the file or from its folder. If the file is there, the fault is
    // put down to it; if not, the code goes on unchanged to FailedWith.
    if (error == dos::kAccessDenied && Exists(path)) {
        return Failed(dos::Fault::PathFileAccessError);
    }
    if (error != 0) {
        return FailedWith(error);
    }
    return Done();
}

}  // namespace

Status OpenForReading(std::string_view name, const dos::Environment& environment, dos::File& file) {
    std::string path;
    if (Status status = Resolve(name, dos::Lookup::Existing, environment, path); !status.ok()) {
        return status;
    }
    if (const int error = file.Open(path, dos::OpenMode::Read)) {
        return FailedWith(error);
    }
    return Done();
}

Status ReadWhole(std::string_view name, const dos::Environment& environment, std::string& bytes) {
    std::string path;
    if (Status status = Resolve(name, dos::Lookup::Existing, environment, path); !status.ok()) {
        return status;
    }
    if (const int error = dos::ReadWholeFile(path, bytes)) {
        return FailedWith(error);
    }
    return Done();
}

Status SaveWhole(std::string_view name, std::string_view bytes, const dos::Environment& environment,
                 dos::FileLayer& files) {
    std::string path;
    if (Status status = Resolve(name, dos::Lookup::ForCreate, environment, path); !status.ok()) {
        return status;
    }
    return SaveStatus(dos::SaveFileSafely(path, bytes, files), path);
}

Status WriteOutput(std::string_view name, std::string_view bytes,
                   const dos::Environment& environment, dos::FileLayer& files) {
    std::string path;
    if (Status status = Resolve(name, dos::Lookup::ForCreate, environment, path); !status.ok()) {
        return status;
    }
    dos::OutputFile output(files);
    int error = output.Open(path);
    // Each step runs only if the one before it succeeded, so `error` ends up as the first failure,
    // or as what Commit returned.
    if (error == dos::kOk) {
        error = output.file().Write(bytes.data(), bytes.size());
    }
    if (error == dos::kOk) {
        error = output.Commit();
    } else {
        // Reached after a failed open as well as a failed write, so Abandon has to cope with an
        // output that never opened. The error already held is kept.
        output.Abandon();
    }
    return SaveStatus(error, path);
}

}  // namespace logtot
