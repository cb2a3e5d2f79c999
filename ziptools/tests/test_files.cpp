/*
 * Reads and sets file stamps, picks out archive comments, makes sockets and runs whole walks for
 * the tests. Failures are reported through gtest; helpers that return a value use EXPECT, since
 * ASSERT cannot leave such a function, and so go on after a failure.
 */
#include "ziptools/tests/test_files.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/dos/file.h"
#include "ziptools/zip_reader.h"

namespace ziptools::testing {

dos::PackedDateTime StampOf(const std::string& path) {
    dos::File file;
    EXPECT_EQ(file.Open(path, dos::OpenMode::Read), 0) << path;
    dos::PackedDateTime stamp;
    EXPECT_EQ(file.GetStamp(stamp), 0);
    return stamp;
}

void SetStampOf(const std::string& path, dos::PackedDateTime stamp) {
    dos::File file;
    ASSERT_EQ(file.Open(path, dos::OpenMode::Read), 0) << path;
    ASSERT_EQ(file.SetStamp(stamp), 0);
}

std::string ArchiveComment(const std::string& bytes) {
    const auto end = bytes.rfind("PK\5\6");
    if (end == std::string::npos || end + 22 > bytes.size()) {
        return "(no end record)";
    }
    // Without the unsigned casts a byte above 0x7F would turn negative. Bytes 05 01 give 5 + 256 =
    // 261.
    const auto length = static_cast<unsigned char>(bytes[end + 20]) |
                        static_cast<unsigned char>(bytes[end + 21]) << 8;
    return bytes.substr(end + 22, length);
}

void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte is held back, so the zeroed array still ends the path; a longer path is cut.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

std::vector<std::string> WalkToDirectory(const std::string& path, std::size_t blockSize) {
    ZipReader reader(blockSize);
    reader.OpenArchive(path);
    std::vector<std::string> lines;
    while (reader.status() == kHeaderReady) {
        lines.push_back(reader.NextEntry());
    }
    EXPECT_EQ(reader.status(), kCentralDirectory);
    EXPECT_FALSE(reader.fault());
    return lines;
}

}  // namespace ziptools::testing
