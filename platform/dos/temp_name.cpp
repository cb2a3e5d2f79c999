/*
 * Draws random names and creates a file under the first one that is free. O_EXCL makes the check
 * and the creation one step, so an existing file is never opened.
 */
#include "platform/dos/temp_name.h"

#include <fcntl.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <random>

namespace dos {
namespace {

constexpr int kAttempts = 64;
constexpr std::size_t kRandomLetters = 8;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

std::uint64_t RandomBits() {
    std::uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
        bits = std::random_device()() ^ (static_cast<std::uint64_t>(std::random_device()()) << 32);
    }
    return bits;
}

}  // namespace

std::string TempFileName() {
    std::uint64_t bits = RandomBits();
    std::string name = ".~";
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
        // Takes the number apart in base 36, the alphabet without its closing null; eight letters
        // use about 42 of the 64 bits.
        name += kAlphabet[bits % (sizeof kAlphabet - 1)];
        bits /= sizeof kAlphabet - 1;
    }
    return name;
}

int CreateTempFile(const std::string& folder, mode_t mode, FileLayer& files, std::string& path,
                   int& fd) {
    int error = EEXIST;
    // Only a taken name is worth another draw; success or a different error ends the loop.
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        path = (folder == "/" ? "" : folder) + "/" + TempFileName();
        error = files.Open(path, O_WRONLY | O_CREAT | O_EXCL, mode, fd);
    }
    return error;
}

}  // namespace dos
