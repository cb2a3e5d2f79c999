/*
 * Keeps the files of a fuzz run in one folder per process, under /dev/shm where that is a
 * directory. The first use makes the folder and registers its removal at exit; writing, reading
 * and removing all build their paths from it, so a name used again means the same file.
 */
#include "fuzz/scratch_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fuzz/check.h"
#include "platform/dos/file.h"

namespace fuzz {
namespace {

std::string MakeFolder() {
    std::error_code error;
    std::string base = std::filesystem::is_directory("/dev/shm", error)
                           ? std::string("/dev/shm")
                           : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/kestrel-fuzz-XXXXXX";
    // mkdtemp overwrites the six X's in the string's own buffer, so pattern then holds the real
    // name.
    Check(mkdtemp(pattern.data()) != nullptr, "the scratch folder can be made");
    return pattern;
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

const std::string& ScratchFolder() {
    // Never destroyed, so that it is still there when the folder is removed at exit.
    static const std::string* const folder = [] {
        auto* made = new std::string(MakeFolder());
        std::atexit(RemoveFolder);
        return made;
    }();
    return *folder;
}

std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
    const std::string path = ScratchFolder() + "/" + std::string(name);
    // O_TRUNC matters when a name is reused: 4 bytes written over 10 must leave 4.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "a scratch file can be created");
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: if 100 of 250 go, the next round offers the 150
        // from done on. Empty input skips the loop and leaves an empty file.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        Check(n > 0, "a scratch file can be written");
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return path;
}

std::string ReadScratchFile(std::string_view name) {
    std::string bytes;
    dos::ReadWholeFile(ScratchFolder() + "/" + std::string(name), bytes);
    return bytes;
}

void RemoveScratchFile(std::string_view name) {
    ::unlink((ScratchFolder() + "/" + std::string(name)).c_str());
}

}  // namespace fuzz
