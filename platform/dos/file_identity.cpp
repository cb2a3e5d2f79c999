/*
 * Decides whether names lead to one file by comparing the device and inode that stat reports. A
 * DOS name is first resolved to the path of an existing file, and that path is then identified.
 */
#include "platform/dos/file_identity.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/dos/error.h"
#include "platform/dos/resolve.h"

namespace dos {
namespace {

bool IdentifyName(std::string_view name, FileIdentity& identity) {
    const Resolved resolved = ResolvePath(name, Lookup::Existing);
    return resolved.error == kOk && IdentifyFile(resolved.path, identity) == kOk;
}

}  // namespace

FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            S_ISREG(info.st_mode)};
}

int IdentifyFile(const std::string& path, FileIdentity& identity) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return ErrorForPath(errno, Operation::Other, path);
    }
    identity = IdentityOf(info);
    return kOk;
}

// False also when either name can't be resolved or identified, so it does not prove that there are
// two different files.
bool SameExistingFile(std::string_view a, std::string_view b) {
    FileIdentity first;
    FileIdentity second;
    return IdentifyName(a, first) && IdentifyName(b, second) && first.SameFileAs(second);
}

}  // namespace dos
