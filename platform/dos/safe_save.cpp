#include "platform/dos/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/error.h"

namespace dos {
namespace {

struct Target {
    std::string path;
    std::string folder;
    bool exists = false;
    struct stat info {};
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

int FindTarget(const std::string& path, FileLayer& files, Target& target) {
    target.path = path;
    if (files.RealPath(path, target.path) != 0) {
        target.path = path;
    }
    target.folder = FolderOf(target.path);
    const int error = files.Stat(target.path, target.info);
    target.exists = error == 0;
    if (error != 0 && error != ENOENT) {
        return ErrorForPath(error, Operation::Open, target.path);
    }
    if (!target.exists && files.Stat(target.folder, target.info) != 0) {
        return kPathNotFound;
    }
    if (target.exists && files.Access(target.path, W_OK) != 0) {
        return kAccessDenied;
    }
    return kOk;
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes, flushes and closes `fd`; closes it on failure too. Returns 0 or errno.
int WriteAndClose(FileLayer& files, int fd, std::string_view bytes) {
    int error = files.Write(fd, bytes.data(), bytes.size());
    if (error == 0) {
        error = files.Sync(fd);
    }
    const int closeError = files.Close(fd);
    return error != 0 ? error : closeError;
}

void SyncFolder(FileLayer& files, const std::string& folder) {
    int fd = -1;
    if (files.Open(folder, O_RDONLY | O_DIRECTORY, 0, fd) == 0) {
        files.Sync(fd);
        files.Close(fd);
    }
}

// Rewrites the existing file where it stands.
int SaveInPlace(const Target& target, std::string_view bytes, FileLayer& files) {
    const bool regular = S_ISREG(target.info.st_mode);
    const auto oldSize = static_cast<std::uint64_t>(target.info.st_size);
    if (regular && bytes.size() > oldSize) {
        std::uint64_t free = 0;
        if (files.FreeSpace(target.folder, free) != 0 || free < bytes.size() - oldSize) {
            return kDiskWriteError;
        }
    }
    int fd = -1;
    if (const int error = files.Open(target.path, O_WRONLY, 0, fd)) {
        return ErrorForPath(error, Operation::Open, target.path);
    }
    int error = files.Write(fd, bytes.data(), bytes.size());
    if (error == 0 && regular) {
        error = files.Truncate(fd, static_cast<off_t>(bytes.size()));
    }
    if (error == 0 && regular) {
        error = files.Sync(fd);
    }
    const int closeError = files.Close(fd);
    error = error != 0 ? error : closeError;
    return error == 0 ? kOk : ErrorFromErrno(error, Operation::Write);
}

enum class Outcome { Saved, Failed, UseInPlace };

// Opens the fresh file and gives it the old file's mode and owner.
Outcome CreateFresh(const Target& target, const std::string& fresh, FileLayer& files, int& fd,
                    int& error) {
    error = files.Open(fresh, O_WRONLY | O_CREAT | O_EXCL, 0600, fd);
    if (error == EACCES || error == EPERM || error == EROFS) {
        return target.exists ? Outcome::UseInPlace : Outcome::Failed;
    }
    if (error != 0) {
        return Outcome::Failed;
    }
    const mode_t mode = target.exists ? (target.info.st_mode & 07777) : NewFileMode();
    bool keptOwner = true;
    if (target.exists && (target.info.st_uid != geteuid() || target.info.st_gid != getegid())) {
        keptOwner = files.ChangeOwner(fd, target.info.st_uid, target.info.st_gid) == 0;
    }
    error = keptOwner ? files.ChangeMode(fd, mode) : 0;
    if (!keptOwner || error != 0) {
        files.Close(fd);
        files.Remove(fresh);
        return keptOwner ? Outcome::Failed : Outcome::UseInPlace;
    }
    return Outcome::Saved;
}

Outcome SaveByRename(const Target& target, std::string_view bytes, FileLayer& files, int& error) {
    const std::string fresh = target.path + ".~sv" + std::to_string(getpid());
    int fd = -1;
    const Outcome created = CreateFresh(target, fresh, files, fd, error);
    if (created != Outcome::Saved) {
        return created;
    }
    error = WriteAndClose(files, fd, bytes);
    if (error == 0) {
        error = files.Rename(fresh, target.path);
    }
    if (error != 0) {
        files.Remove(fresh);
        return Outcome::Failed;
    }
    SyncFolder(files, target.folder);
    return Outcome::Saved;
}

}  // namespace

int SaveFileSafely(const std::string& path, std::string_view bytes, FileLayer& files) {
    Target target;
    if (const int error = FindTarget(path, files, target)) {
        return error;
    }
    if (target.exists && (target.info.st_nlink > 1 || !S_ISREG(target.info.st_mode))) {
        return SaveInPlace(target, bytes, files);
    }
    int error = 0;
    switch (SaveByRename(target, bytes, files, error)) {
        case Outcome::Saved:
            return kOk;
        case Outcome::UseInPlace:
            return SaveInPlace(target, bytes, files);
        case Outcome::Failed:
            break;
    }
    return ErrorForPath(error, Operation::Write, target.path);
}

}  // namespace dos
