#include "scrtidy/backup_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/temp_name.h"

namespace scrtidy {
namespace {

constexpr int kAttempts = 64;

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The errors of a file system or a file that takes no further hard link.
bool NoHardLink(int error) {
    return error == EPERM || error == EMLINK || error == EXDEV || error == ENOTSUP ||
           error == EOPNOTSUPP;
}

// A second name for the script, drawn as a temporary file's. Returns 0 or errno.
int LinkUnderTempName(const std::string& script, const std::string& folder, std::string& temp) {
    int error = EEXIST;
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        temp = (folder == "/" ? "" : folder) + "/" + dos::TempFileName();
        error = link(script.c_str(), temp.c_str()) == 0 ? 0 : errno;
    }
    return error;
}

// A copy of the script with its mode, in a fresh file. Returns 0 or a DOS error code.
int CopyUnderTempName(const std::string& script, mode_t mode, const std::string& folder,
                      dos::FileLayer& files, std::string& temp) {
    std::string bytes;
    if (const int error = dos::ReadWholeFile(script, bytes)) {
        return error;
    }
    int fd = -1;
    if (const int error = dos::CreateTempFile(folder, 0600, files, temp, fd)) {
        return dos::ErrorForPath(error, dos::Operation::Open, temp);
    }
    int error = files.ChangeMode(fd, mode);
    if (error == 0) {
        error = files.Write(fd, bytes.data(), bytes.size());
    }
    const int closed = files.Close(fd);
    error = error != 0 ? error : closed;
    if (error != 0) {
        files.Remove(temp);
    }
    return dos::ErrorFromErrno(error, dos::Operation::Write);
}

}  // namespace

int KeepBackup(const std::string& script, const std::string& backup, dos::FileLayer& files) {
    struct stat info {};
    if (const int error = files.Stat(script, info)) {
        return dos::ErrorForPath(error, dos::Operation::Open, script);
    }
    const std::string folder = FolderOf(backup);
    std::string temp;
    int error = info.st_nlink > 1 ? EMLINK : LinkUnderTempName(script, folder, temp);
    if (NoHardLink(error)) {
        if (const int copyError =
                CopyUnderTempName(script, info.st_mode & 07777, folder, files, temp)) {
            return copyError;
        }
        error = 0;
    }
    if (error != 0) {
        return dos::ErrorForPath(error, dos::Operation::Write, temp);
    }
    error = files.Rename(temp, backup);
    // A backup that already was the script itself leaves the second name where it was.
    files.Remove(temp);
    return dos::ErrorForPath(error, dos::Operation::Write, backup);
}

}  // namespace scrtidy
