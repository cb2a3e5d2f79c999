/*
 * Answers DOS requests about files with Linux calls: stat for kind, size and time, access for the
 * right to write, and chmod, renameat2 and unlink for changes. Each function returns kOk or turns
 * errno into a DOS code straight after the call that failed. They share no state, so they can be
 * called in any order.
 */
#include "platform/dos/attributes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <cstdio>

#include "platform/dos/error.h"

namespace dos {
namespace {

// A path that ends in "/" gives an empty name, so the caller must test for that before looking at
// the first character.
std::string FinalName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int GetFileInfo(const std::string& path, FileInfo& info) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return ErrorForPath(errno, Operation::Other, path);
    }
    // Reset only after stat has succeeded: on failure the caller's `info` keeps its old contents.
    info = {};
    if (S_ISDIR(st.st_mode)) {
        info.attributes |= kDirectory;
    } else {
        info.attributes |= kArchive;
        info.size = static_cast<std::uint64_t>(st.st_size);
    }
    // Asks about this user's access, not the mode bits: a file of mode 0644 that belongs to
    // someone else is read-only to an ordinary user.
    if (access(path.c_str(), W_OK) != 0) {
        info.attributes |= kReadOnly;
    }
    const std::string name = FinalName(path);
    if (!name.empty() && name[0] == '.' && name != "." && name != "..") {
        info.attributes |= kHidden;
    }
    info.stamp = PackLocalTime(st.st_mtime);
    return kOk;
}

int FileLength(const std::string& path, std::uint64_t& length) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return ErrorForPath(errno, Operation::Other, path);
    }
    length = static_cast<std::uint64_t>(st.st_size);
    return kOk;
}

int SetReadOnly(const std::string& path, bool readOnly) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return ErrorForPath(errno, Operation::Other, path);
    }
    // Drops the file type and keeps the permission bits: 0100664 becomes 0664, then 0444 when made
    // read-only. Clearing read-only gives write permission to the owner alone, so that file ends
    // as 0644.
    mode_t mode = st.st_mode & 07777;
    if (readOnly) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
        mode |= S_IWUSR;
    }
    return chmod(path.c_str(), mode) == 0 ? kOk : ErrorFromErrno(errno, Operation::Other);
}

int TestWriteAccess(const std::string& path) {
    if (access(path.c_str(), W_OK) == 0) {
        return kOk;
    }
    return ErrorForPath(errno, Operation::Open, path);
}

int RenameFile(const std::string& from, const std::string& to) {
    // The kernel checks for an existing target and renames in one step, so a file created
    // meanwhile is not replaced.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return kOk;
    }
    if (errno == EEXIST) {
        return kAccessDenied;
    }
    return ErrorForPath(errno, Operation::Other, from);
}

int DeleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0 ? kOk : ErrorForPath(errno, Operation::Other, path);
}

}  // namespace dos
