/*
 * Wraps the system calls for the working folder and the executable's path; failure shows in the
 * returned value, as ".", an empty string or a DOS code.
 */
#include "platform/dos/folders.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/dos/error.h"

namespace dos {

std::string CurrentFolder() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

int ChangeFolder(const std::string& path) {
    if (chdir(path.c_str()) == 0) {
        return kOk;
    }
    // The name is meant as a folder, so ENOENT becomes path not found, whatever the general
    // mapping gives.
    return errno == ENOENT ? kPathNotFound : ErrorFromErrno(errno, Operation::Other);
}

std::string ProgramPath() {
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

std::string ProgramFolder() {
    const std::string path = ProgramPath();
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace dos
