/*
 * Saves a whole file in one call, trying a rename first and rewriting in place where a rename
 * cannot serve. The new bytes must be written, flushed and closed without error before the rename,
 * or a crash could leave the target's name on incomplete contents. UseInPlace comes back only
 * before any of the new bytes are written, so the rewrite starts with the old file untouched.
 */
#include "platform/dos/safe_save.h"

#include <fcntl.h>

#include "platform/dos/error.h"
#include "platform/dos/fresh_file.h"
#include "platform/dos/in_place.h"
#include "platform/dos/save_target.h"

namespace dos {
namespace {

// Writes, flushes and closes `fd`; closes it on failure too. Returns 0 or errno.
int WriteAndClose(FileLayer& files, int fd, std::string_view bytes) {
    int error = files.Write(fd, bytes.data(), bytes.size());
    if (error == 0) {
        error = files.Sync(fd);
    }
    // Closing can report a late write error, so it counts when the earlier steps succeeded.
    const int closeError = files.Close(fd);
    return error != 0 ? error : closeError;
}

// Flushes the folder entry so that the rename itself survives a crash. Failures are ignored
// because the new file is already in place.
void SyncFolder(FileLayer& files, const std::string& folder) {
    int fd = -1;
    if (files.Open(folder, O_RDONLY | O_DIRECTORY, 0, fd) == 0) {
        files.Sync(fd);
        files.Close(fd);
    }
}

FreshFile SaveByRename(const SaveTarget& target, std::string_view bytes, FileLayer& files,
                       int& error) {
    std::string fresh;
    int fd = -1;
    const FreshFile created = CreateFreshFile(target, files, fresh, fd, error);
    if (created != FreshFile::Created) {
        return created;
    }
    // The descriptor is closed from here on, whatever the result; only the name is left to clean
    // up.
    error = WriteAndClose(files, fd, bytes);
    if (error == 0) {
        error = files.Rename(fresh, target.path);
    }
    if (error != 0) {
        files.Remove(fresh);
        return FreshFile::Failed;
    }
    SyncFolder(files, target.folder);
    return FreshFile::Created;
}

}  // namespace

int SaveFileSafely(const std::string& path, std::string_view bytes, FileLayer& files) {
    SaveTarget target;
    if (const int error = FindSaveTarget(path, files, target)) {
        return error;
    }
    // A rename would split a file from its other links, or put a regular file where a device
    // stood.
    if (target.linkedElsewhere() || (target.exists && !target.regular())) {
        return RewriteInPlace(target, bytes, files);
    }
    int error = 0;
    switch (SaveByRename(target, bytes, files, error)) {
        case FreshFile::Created:
            return kOk;
        case FreshFile::UseInPlace:
            return RewriteInPlace(target, bytes, files);
        case FreshFile::Failed:
            break;
    }
    return ErrorForPath(error, Operation::Write, target.path);
}

}  // namespace dos
