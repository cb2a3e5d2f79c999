/*
 * Wraps the system's file calls so that each returns 0 or an errno value, not a DOS code, and
 * hands other results back through a reference. Write and Read repeat until the whole size is
 * moved, an error comes or, for Read, the file ends; the other methods make their call once.
 * Descriptors are plain numbers here, so whoever calls Open must also call Close.
 */
#include "platform/dos/file_layer.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace dos {

int FileLayer::Stat(const std::string& path, struct stat& info) {
    return stat(path.c_str(), &info) == 0 ? 0 : errno;
}

int FileLayer::RealPath(const std::string& path, std::string& resolved) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr) {
        return errno;
    }
    resolved = buffer;
    return 0;
}

int FileLayer::ReadLink(const std::string& path, std::string& target) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    if (length < 0) {
        return errno;
    }
    // readlink cuts a long target short without an error, so a completely full buffer is taken as
    // too long. It adds no closing zero either, hence the explicit length below.
    if (static_cast<std::size_t>(length) == sizeof buffer) {
        return ENAMETOOLONG;
    }
    target.assign(buffer, static_cast<std::size_t>(length));
    return 0;
}

int FileLayer::Access(const std::string& path, int mode) {
    return access(path.c_str(), mode) == 0 ? 0 : errno;
}

int FileLayer::Open(const std::string& path, int flags, mode_t mode, int& fd) {
    // The added flag keeps the descriptor from passing to a program started by exec.
    fd = open(path.c_str(), flags | O_CLOEXEC, mode);
    return fd >= 0 ? 0 : errno;
}

int FileLayer::Write(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A count of 0 sets no errno; ENOSPC stands for it, so that the loop ends with a real
            // error.
            return n < 0 ? errno : ENOSPC;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int FileLayer::Read(int fd, char* data, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t n = read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errno;
        }
        // The end of the file is no error: the caller sees it by `got` being less than `size`.
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

int FileLayer::Seek(int fd, off_t offset) {
    return lseek(fd, offset, SEEK_SET) < 0 ? errno : 0;
}

int FileLayer::Truncate(int fd, off_t length) {
    return ftruncate(fd, length) == 0 ? 0 : errno;
}

int FileLayer::Sync(int fd) {
    return fsync(fd) == 0 ? 0 : errno;
}

int FileLayer::ChangeMode(int fd, mode_t mode) {
    return fchmod(fd, mode) == 0 ? 0 : errno;
}

int FileLayer::ChangeOwner(int fd, uid_t owner, gid_t group) {
    return fchown(fd, owner, group) == 0 ? 0 : errno;
}

int FileLayer::Close(int fd) {
    return close(fd) == 0 ? 0 : errno;
}

int FileLayer::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileLayer::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 ? 0 : errno;
}

int FileLayer::FreeSpace(const std::string& folder, std::uint64_t& bytes) {
    struct statvfs info {};
    if (statvfs(folder.c_str(), &info) != 0) {
        return errno;
    }
    // Counts the blocks open to ordinary users, without those reserved for root, in units of
    // f_frsize: 1000 blocks of 4096 give 4096000 bytes. The cast makes the product 64 bits wide.
    bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return 0;
}

FileLayer& SystemFiles() {
    static FileLayer layer;
    return layer;
}

}  // namespace dos
