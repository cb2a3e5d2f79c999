#include "platform/dos/save_target.h"

#include <unistd.h>

#include <cerrno>

#include "platform/dos/error.h"

namespace dos {
namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int FindSaveTarget(const std::string& path, FileLayer& files, SaveTarget& target) {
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

}  // namespace dos
