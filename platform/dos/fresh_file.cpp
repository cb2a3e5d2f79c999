/*
 * Makes the temporary file that a save fills before it takes the target's name, and decides
 * whether such a file can replace the old one at all. On success the caller owns the open
 * descriptor and the path; on the other results nothing is left open or on disk.
 */
#include "platform/dos/fresh_file.h"

#include <unistd.h>

#include <cerrno>

#include "platform/dos/temp_name.h"

namespace dos {
namespace {

// The mask can be read only by setting it, so it is cleared and put back at once. A mask of 022
// gives 0644.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool KeepOwner(const SaveTarget& target, FileLayer& files, int fd) {
    if (target.info.st_uid == geteuid() && target.info.st_gid == getegid()) {
        return true;
    }
    return files.ChangeOwner(fd, target.info.st_uid, target.info.st_gid) == 0;
}

}  // namespace

FreshFile CreateFreshFile(const SaveTarget& target, FileLayer& files, std::string& path, int& fd,
                          int& error) {
    // Mode 0600 keeps other users out until the final owner and mode are set.
    error = CreateTempFile(target.folder, 0600, files, path, fd);
    if (error == EACCES || error == EPERM || error == EROFS) {
        return target.exists ? FreshFile::UseInPlace : FreshFile::Failed;
    }
    if (error != 0) {
        return FreshFile::Failed;
    }
    // The owner goes first because changing it can clear the set-user and set-group bits, which
    // ChangeMode then sets again.
    if (target.exists && !KeepOwner(target, files, fd)) {
        files.Close(fd);
        files.Remove(path);
        return FreshFile::UseInPlace;
    }
    const mode_t mode = target.exists ? (target.info.st_mode & 07777) : NewFileMode();
    error = files.ChangeMode(fd, mode);
    if (error != 0) {
        files.Close(fd);
        files.Remove(path);
        return FreshFile::Failed;
    }
    return FreshFile::Created;
}

}  // namespace dos
