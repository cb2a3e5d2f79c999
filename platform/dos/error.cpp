/*
 * Turns errno values into DOS codes in two steps: a fixed table first, then the kind of operation
 * for what the table lacks. ErrorForPath also looks at the disk, to split ENOENT into a missing
 * file and a missing folder.
 */
#include "platform/dos/error.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace dos {

int ErrorFromErrno(int error, Operation operation) {
    switch (error) {
        case 0:
            return kOk;
        case ENOENT:
            return kFileNotFound;
        case ENOTDIR:
            return kPathNotFound;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return kAccessDenied;
        case EBADF:
            return kInvalidHandle;
        default:
            break;
    }
    // EIO gives 101 after a write but 100 after a read; a full disk gives 101 whatever the
    // operation.
    if (operation == Operation::Write || error == ENOSPC || error == EFBIG || error == EDQUOT) {
        return kDiskWriteError;
    }
    return kDiskReadError;
}

int ErrorForPath(int error, Operation operation, std::string_view path) {
    if (error != ENOENT) {
        return ErrorFromErrno(error, operation);
    }
    std::string folder(path);
    const auto slash = folder.find_last_of('/');
    if (slash == std::string::npos) {
        return kFileNotFound;
    }
    // Keeps the slash of "/x", so that the root itself is checked; "a/b/c" checks "a/b".
    folder.resize(slash == 0 ? 1 : slash);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return kPathNotFound;
    }
    return kFileNotFound;
}

}  // namespace dos
