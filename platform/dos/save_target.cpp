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

// Where a chain of links ends whose last target does not exist yet: the save creates that
// file, as writing through the link would, and the links stay. Gives up after as many links
// as the system follows.
std::string EndOfLinks(const std::string& path, FileLayer& files) {
    constexpr int kMostLinks = 40;
    std::string end = path;
    std::string next;
    for (int links = 0; links < kMostLinks && files.ReadLink(end, next) == 0; ++links) {
        end = next.starts_with('/') ? next : FolderOf(end) + "/" + next;
    }
    return end;
}

}  // namespace

int FindSaveTarget(const std::string& path, FileLayer& files, SaveTarget& target) {
    target.path = path;
    if (files.RealPath(path, target.path) != 0) {
        target.path = EndOfLinks(path, files);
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
