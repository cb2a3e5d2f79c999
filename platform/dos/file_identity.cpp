#include "platform/dos/file_identity.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/dos/error.h"

namespace dos {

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

}  // namespace dos
