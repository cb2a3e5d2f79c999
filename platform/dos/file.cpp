/*
 * Owns one descriptor and turns the system's partial, interruptible calls into whole operations
 * that report DOS codes. Reads loop until the size is filled or the file ends, and writes loop
 * until all is out, so callers need not handle short counts or EINTR. A File holds either -1 or a
 * descriptor that it must close; moving, adopting and opening all keep to that. ReadRest and
 * ReadWholeFile build on Open, Read and Close.
 */
#include "platform/dos/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "platform/dos/error.h"

namespace dos {
namespace {

int FlagsFor(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read:
            return O_RDONLY;
        case OpenMode::ReadRegular:
            return O_RDONLY | O_NONBLOCK;  // a FIFO would wait for a writer
        case OpenMode::Update:
            return O_RDWR;
        case OpenMode::Create:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case OpenMode::CreateNew:
            return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

// Reads up to `size` bytes into `buffer` by `readSome(bytes, count, done)`, which reads at most
// `count` bytes to `bytes` once `done` have been read, until all have come or the file ends.
template <typename ReadSome>
int ReadFully(void* buffer, std::size_t size, std::size_t& got, ReadSome readSome) {
    got = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (got < size) {
        // `got` counts what has come so far, so a short read goes on behind it. After an error it
        // still tells how many bytes arrived before the fault.
        const ssize_t n = readSome(bytes + got, size - got, got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return ErrorFromErrno(errno, Operation::Read);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return kOk;
}

}  // namespace

// The result of Close is dropped here; a caller that wants to know of a late write error calls
// Close itself first.
File::~File() {
    Close();
}

// Leaves -1 in the source, so that its destructor does not close the descriptor that now belongs
// here.
File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int File::Open(const std::string& path, OpenMode mode) {
    // Whatever was open is given up first, so a failed Open leaves the object closed rather than
    // on the old file.
    Close();
    int fd = -1;
    do {  // opening a pipe or a device waits, and a signal may end the wait early
        fd = ::open(path.c_str(), FlagsFor(mode) | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // EEXIST, which comes from CreateNew, is not in the errno table and would otherwise come
        // out as a disk read error.
        return errno == EEXIST ? kAccessDenied : ErrorForPath(errno, Operation::Open, path);
    }
    struct stat info {};
    // Linux opens a folder for reading without complaint, so the kind is checked on the
    // descriptor. ReadRegular also refuses when fstat fails, as the kind is then unknown; the
    // other modes go on.
    const bool known = fstat(fd, &info) == 0;
    if ((known && S_ISDIR(info.st_mode)) ||
        (mode == OpenMode::ReadRegular && (!known || !S_ISREG(info.st_mode)))) {
        ::close(fd);
        return kAccessDenied;
    }
    if (mode == OpenMode::ReadRegular) {
        // Now known to be a regular file, so the flag that kept the open from waiting is taken off
        // again.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    fd_ = fd;
    return kOk;
}

// From here on this object closes `fd`. It must not be the descriptor already held, which Close
// would shut just before it is stored.
void File::Adopt(int fd) {
    Close();
    fd_ = fd;
}

int File::Read(void* buffer, std::size_t size, std::size_t& got) {
    return ReadFully(buffer, size, got, [this](char* bytes, std::size_t count, std::size_t) {
        return ::read(fd_, bytes, count);
    });
}

int File::ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& got) const {
    return ReadFully(buffer, size, got, [&](char* bytes, std::size_t count, std::size_t done) {
        // pread leaves the file position alone, so each round works out its own place: from offset
        // 100, after 30 bytes have come, the next read starts at 130.
        return ::pread(fd_, bytes, count, static_cast<off_t>(offset + done));
    });
}

int File::Write(const void* buffer, std::size_t size) {
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, bytes + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A count of 0 sets no errno, so it is reported as a full disk; going round again
            // could loop for ever.
            return ErrorFromErrno(n < 0 ? errno : ENOSPC, Operation::Write);
        }
        done += static_cast<std::size_t>(n);
    }
    return kOk;
}

int File::Write(std::span<const std::string_view> pieces) {
    constexpr std::size_t kAtOnce = 64;
    while (!pieces.empty()) {
        const auto group = pieces.first(std::min(pieces.size(), kAtOnce));
        pieces = pieces.subspan(group.size());
        std::array<iovec, kAtOnce> vector;
        std::size_t count = 0;
        for (const std::string_view piece : group) {
            // Empty pieces are left out: a group of nothing else would make writev return 0, which
            // WriteVector takes for a full disk. With `count` at 0 no call is made.
            if (!piece.empty()) {
                vector[count++] = {const_cast<char*>(piece.data()), piece.size()};
            }
        }
        if (const int error = WriteVector(vector.data(), count)) {
            return error;
        }
    }
    return kOk;
}

// Changes the entries of the caller's array as it goes, so they can't be used again afterwards.
int File::WriteVector(iovec* next, std::size_t count) {
    while (count > 0) {
        const ssize_t n = ::writev(fd_, next, static_cast<int>(count));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return ErrorFromErrno(n < 0 ? errno : ENOSPC, Operation::Write);
        }
        // Past what was written: whole pieces, then into the next.
        auto done = static_cast<std::size_t>(n);
        // With pieces of 5 and 10 bytes and 7 written, the first is passed, 2 remain, and the
        // second goes on from its third byte with 8 left.
        while (count > 0 && done >= next->iov_len) {
            done -= next->iov_len;
            ++next;
            --count;
        }
        if (count > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + done;
            next->iov_len -= done;
        }
    }
    return kOk;
}

void File::StartWriteOut(std::uint64_t offset, std::uint64_t length) {
    ::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(length),
                      SYNC_FILE_RANGE_WRITE);
}

int File::Seek(std::uint64_t offset) {
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) {
        return ErrorFromErrno(errno, Operation::Other);
    }
    return kOk;
}

int File::Length(std::uint64_t& length) const {
    struct stat info {};
    if (fstat(fd_, &info) != 0) {
        return ErrorFromErrno(errno, Operation::Other);
    }
    length = static_cast<std::uint64_t>(info.st_size);
    return kOk;
}

int File::Identify(FileIdentity& identity) const {
    struct stat info {};
    if (fstat(fd_, &info) != 0) {
        return ErrorFromErrno(errno, Operation::Other);
    }
    identity = IdentityOf(info);
    return kOk;
}

int File::GetStamp(PackedDateTime& stamp) const {
    struct stat info {};
    if (fstat(fd_, &info) != 0) {
        return ErrorFromErrno(errno, Operation::Other);
    }
    stamp = PackLocalTime(info.st_mtime);
    return kOk;
}

int File::SetStamp(PackedDateTime stamp) {
    const std::time_t moment = UnpackLocalTime(stamp);
    // The first time is that of last access, which stays as it was; the second is the modification
    // time, set to a whole second.
    const timespec times[2] = {{0, UTIME_OMIT}, {moment, 0}};
    if (futimens(fd_, times) != 0) {
        return ErrorFromErrno(errno, Operation::Other);
    }
    return kOk;
}

int File::Close() {
    if (fd_ < 0) {
        return kOk;
    }
    // The descriptor is forgotten before the call, so a failed close is not tried again: Linux has
    // released the number by then, and another open may have taken it. Faults count as write
    // errors, since close can report a write that failed late.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? kOk : ErrorFromErrno(errno, Operation::Write);
}

int ReadRest(File& file, std::string& bytes) {
    char buffer[65536];
    std::size_t got = 0;
    do {
        if (const int error = file.Read(buffer, sizeof buffer, got)) {
            return error;
        }
        bytes.append(buffer, got);
    } while (got == sizeof buffer);
    return kOk;
}

int ReadWholeFile(const std::string& path, std::string& bytes, OpenMode mode) {
    File file;
    if (const int error = file.Open(path, mode)) {
        return error;
    }
    // Cleared only after the open succeeded, so a file that can't be opened leaves the caller's
    // text alone.
    bytes.clear();
    if (const int error = ReadRest(file, bytes)) {
        return error;
    }
    return file.Close();
}

}  // namespace dos
