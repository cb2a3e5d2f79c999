/*
 * Passes calls on to the real FileLayer except the one chosen with FailOn. Each override asks
 * Fails first, which does the counting, so it must be asked exactly once per call. Most failures
 * leave the file untouched; Write and Close still do part of their work.
 */
#include "platform/dos/testing/faulty_files.h"

#include <unistd.h>

namespace dos::testing {

// The order of the tests matters: seen_ goes up only for the chosen call. With nth 2, the first
// such call gives 1 and passes, the second gives 2 and fails, and later ones are past it.
bool FaultyFiles::Fails(Call call) {
    return error_ != 0 && call == call_ && ++seen_ == nth_;
}

int FaultyFiles::Open(const std::string& path, int flags, mode_t mode, int& fd) {
    return Fails(Call::Open) ? error_ : FileLayer::Open(path, flags, mode, fd);
}

int FaultyFiles::Write(int fd, const char* data, std::size_t size) {
    if (Fails(Call::Write)) {
        // A disk that fills up takes part of the data first.
        FileLayer::Write(fd, data, size / 2);
        return error_;
    }
    return FileLayer::Write(fd, data, size);
}

int FaultyFiles::Read(int fd, char* data, std::size_t size, std::size_t& got) {
    return Fails(Call::Read) ? error_ : FileLayer::Read(fd, data, size, got);
}

int FaultyFiles::Seek(int fd, off_t offset) {
    return Fails(Call::Seek) ? error_ : FileLayer::Seek(fd, offset);
}

int FaultyFiles::Truncate(int fd, off_t length) {
    return Fails(Call::Truncate) ? error_ : FileLayer::Truncate(fd, length);
}

int FaultyFiles::Sync(int fd) {
    return Fails(Call::Sync) ? error_ : FileLayer::Sync(fd);
}

int FaultyFiles::ChangeMode(int fd, mode_t mode) {
    return Fails(Call::ChangeMode) ? error_ : FileLayer::ChangeMode(fd, mode);
}

int FaultyFiles::ChangeOwner(int fd, uid_t owner, gid_t group) {
    return Fails(Call::ChangeOwner) ? error_ : FileLayer::ChangeOwner(fd, owner, group);
}

int FaultyFiles::Close(int fd) {
    // The descriptor is really closed even when an error is reported, so that it does not leak.
    if (Fails(Call::Close)) {
        ::close(fd);
        return error_;
    }
    return FileLayer::Close(fd);
}

int FaultyFiles::Rename(const std::string& from, const std::string& to) {
    if (Fails(Call::Rename)) {
        return error_;
    }
    // Counts the renames passed on, whether or not they then succeed.
    ++renames_;
    return FileLayer::Rename(from, to);
}

int FaultyFiles::FreeSpace(const std::string& /*folder*/, std::uint64_t& bytes) {
    if (Fails(Call::FreeSpace)) {
        return error_;
    }
    bytes = free_;
    return 0;
}

}  // namespace dos::testing
