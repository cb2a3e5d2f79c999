/*
 * Overwrites an existing file through its own name, so its links, owner and mode stay. A regular
 * file is checked for room, read whole into memory, overwritten, cut to length and flushed; if any
 * of the writing steps fails, the same routine is run again with the old bytes. Other kinds of
 * file get one plain write.
 */
#include "platform/dos/in_place.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "platform/dos/error.h"
#include "platform/dos/size_limit.h"

namespace dos {
namespace {

// The whole new length must be free, without counting the blocks the old contents already hold. A
// failed free-space query counts as no room.
bool DiskCanTake(const SaveTarget& target, std::uint64_t length, FileLayer& files) {
    std::uint64_t free = 0;
    return WithinFileSizeLimit(length) && files.FreeSpace(target.folder, free) == 0 &&
           free >= length;
}

int ReadOldBytes(FileLayer& files, int fd, std::string& old) {
    char buffer[65536];
    std::size_t got = 0;
    do {
        if (const int error = files.Read(fd, buffer, sizeof buffer, got)) {
            return error;
        }
        // The last read gives 0 bytes, so appending it changes nothing and the loop ends.
        old.append(buffer, got);
    } while (got > 0);
    return files.Seek(fd, 0);
}

// Writes `bytes` from the start and cuts the file to their length.
int WriteWhole(FileLayer& files, int fd, std::string_view bytes) {
    int error = files.Seek(fd, 0);
    if (error == 0) {
        error = files.Write(fd, bytes.data(), bytes.size());
    }
    if (error == 0) {
        // Cutting comes after writing: 40 bytes over an old 100 first replace the start, then the
        // other 60 go.
        error = files.Truncate(fd, static_cast<off_t>(bytes.size()));
    }
    return error != 0 ? error : files.Sync(fd);
}

// No seek, truncate or sync here, since pipes and many devices refuse them.
int WriteDevice(const SaveTarget& target, std::string_view bytes, FileLayer& files) {
    int fd = -1;
    if (const int error = files.Open(target.path, O_WRONLY, 0, fd)) {
        return ErrorForPath(error, Operation::Open, target.path);
    }
    const int error = files.Write(fd, bytes.data(), bytes.size());
    const int closeError = files.Close(fd);
    return ErrorFromErrno(error != 0 ? error : closeError, Operation::Write);
}

}  // namespace

int RewriteInPlace(const SaveTarget& target, std::string_view bytes, FileLayer& files) {
    if (!target.regular()) {
        return WriteDevice(target, bytes, files);
    }
    if (!DiskCanTake(target, bytes.size(), files)) {
        return kDiskWriteError;
    }
    int fd = -1;
    // Opened for reading too, and without O_TRUNC, so the old bytes can still be fetched.
    if (const int error = files.Open(target.path, O_RDWR, 0, fd)) {
        return ErrorForPath(error, Operation::Open, target.path);
    }
    std::string old;
    int error = ReadOldBytes(files, fd, old);
    if (error != 0) {
        files.Close(fd);
        return ErrorFromErrno(error, Operation::Read);
    }
    error = WriteWhole(files, fd, bytes);
    // The first error is the one reported, whatever the writing back returns.
    if (error != 0) {
        WriteWhole(files, fd, old);
    }
    files.Close(fd);  // the contents are on disk already, or the old ones are back
    return ErrorFromErrno(error, Operation::Write);
}

}  // namespace dos
