/*
 * Runs File and the functions beside it against real files, pipes and links in a throwaway folder.
 * Results are checked as DOS codes and often again as bytes on disk, because a write can fail
 * after part of it went through. A file size limit plays the full disk. The signal tests change
 * the handler for the whole process and use a second thread, so they must join it and put the old
 * handler back before they end.
 */
#include "platform/dos/file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/testing/file_size_limit.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

TEST(PackedTime, PacksTheDosWay) {
    // Years count from 1980, so 1992 is stored as 12, above four bits of month and five of day.
    // Seconds are stored halved to fit five bits: 59 becomes 29.
    EXPECT_EQ(PackDate(1992, 3, 14), (12 << 9) | (3 << 5) | 14);
    EXPECT_EQ(PackTime(13, 45, 59), (13 << 11) | (45 << 5) | 29);
    const std::uint16_t date = PackDate(2026, 12, 20);
    EXPECT_EQ(DateYear(date), 2026);
    EXPECT_EQ(DateMonth(date), 12);
    EXPECT_EQ(DateDay(date), 20);
    // The halving drops the odd second, so 59 comes back as 58.
    EXPECT_EQ(TimeSecond(PackTime(0, 0, 59)), 58);
}

TEST(File, StampIsSetAndReadThroughTheHandle) {
    testing::TempFolder folder;
    const std::string path = folder.Write("A.ZIP", "PK");
    File file;
    ASSERT_EQ(file.Open(path, OpenMode::Update), kOk);
    // The second is even, since an odd one would not survive packing and could not be compared
    // with what was meant.
    const PackedDateTime stamp{PackDate(1993, 7, 4), PackTime(23, 59, 58)};
    ASSERT_EQ(file.SetStamp(stamp), kOk);
    PackedDateTime read;
    ASSERT_EQ(file.GetStamp(read), kOk);
    EXPECT_EQ(read, stamp);
    ASSERT_EQ(file.Close(), kOk);
    FileInfo info;
    // Closing must not disturb the stamp, even on a file opened for writing, so it is read again
    // by path.
    ASSERT_EQ(GetFileInfo(path, info), kOk);
    EXPECT_EQ(info.stamp, stamp);
}

TEST(File, OpenModesAndTheirFailures) {
    testing::TempFolder folder;
    const std::string path = folder.Write("data", "0123456789");
    File file;
    ASSERT_EQ(file.Open(path, OpenMode::Update), kOk);
    ASSERT_EQ(file.Seek(4), kOk);
    ASSERT_EQ(file.Write("ab", 2), kOk);
    file.Close();
    // Update keeps what is there: only the two bytes at offset 4 change, and the length stays 10.
    EXPECT_EQ(folder.Read("data"), "0123ab6789");

    // The next four opens fail, each for another reason, and the same object must still open a
    // file after them.
    EXPECT_EQ(file.Open(path, OpenMode::CreateNew), kAccessDenied);
    EXPECT_EQ(file.Open(folder / "missing", OpenMode::Read), kFileNotFound);
    EXPECT_EQ(file.Open(folder / "no/such", OpenMode::Create), kPathNotFound);
    // Linux lets a folder be opened for reading, so the refusal has to come from Open itself.
    EXPECT_EQ(file.Open(folder.path(), OpenMode::Read), kAccessDenied);

    ASSERT_EQ(file.Open(path, OpenMode::Read), kOk);
    char buffer[16];
    std::size_t got = 0;
    // Asking for 16 bytes of a 10-byte file is no error; the count tells how much came.
    ASSERT_EQ(file.Read(buffer, sizeof buffer, got), kOk);
    EXPECT_EQ(got, 10u);
}

TEST(File, ReadAtLeavesThePositionAndStopsAtTheEnd) {
    testing::TempFolder folder;
    File file;
    ASSERT_EQ(file.Open(folder.Write("data", "0123456789"), OpenMode::Read), kOk);
    char buffer[8];
    std::size_t got = 0;
    // From offset 6 only four of the eight bytes asked for are left.
    ASSERT_EQ(file.ReadAt(6, buffer, sizeof buffer, got), kOk);
    EXPECT_EQ(std::string(buffer, got), "6789");
    // A start beyond the end is no error either: it gives kOk and a count of zero.
    ASSERT_EQ(file.ReadAt(20, buffer, sizeof buffer, got), kOk);
    EXPECT_EQ(got, 0u);
    // Reading from the first byte shows that neither ReadAt moved the position.
    ASSERT_EQ(file.Read(buffer, 3, got), kOk);
    EXPECT_EQ(std::string(buffer, got), "012");
    File unopened;
    EXPECT_NE(unopened.ReadAt(0, buffer, 1, got), kOk);
}

TEST(File, AFixedLayoutReaderOpensOnlyRegularFilesAndNeverWaits) {
    testing::TempFolder folder;
    const std::string fifo = folder / "PIPE.DIR";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = folder / "ZERO.DIR";
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    File file;
    // Opening a pipe that has no writer would normally wait, and /dev/zero never ends, so the
    // refusal must come at the open. Both names reach Open as ordinary paths, one of them through
    // a link.
    for (const std::string& path : {fifo, zero, folder.path()}) {
        EXPECT_EQ(file.Open(path, OpenMode::ReadRegular), kAccessDenied) << path;
    }
    ASSERT_EQ(file.Open(folder.Write("REAL.DIR", "bytes"), OpenMode::ReadRegular), kOk);
    char buffer[8];
    std::size_t got = 0;
    EXPECT_EQ(file.Read(buffer, sizeof buffer, got), kOk);
    EXPECT_EQ(got, 5u);
}

TEST(File, RenameNeverReplacesAFile) {
    testing::TempFolder folder;
    const std::string a = folder.Write("a", "A");
    const std::string b = folder.Write("b", "B");
    // A plain rename() would silently replace `b`, so RenameFile has to refuse, and both files
    // must stay.
    EXPECT_EQ(RenameFile(a, b), kAccessDenied);
    EXPECT_EQ(folder.Read("b"), "B");
    EXPECT_EQ(RenameFile(a, folder / "c"), kOk);
    EXPECT_EQ(RenameFile(a, folder / "d"), kFileNotFound);
}

TEST(File, AWriteTheDiskCannotTakeIsAWriteFault) {
    testing::TempFolder folder;
    File file;
    ASSERT_EQ(file.Open(folder / "full", OpenMode::Create), kOk);
    // With files held to 8 bytes, the first 4 fit and the next 6 would reach 10.
    testing::FileSizeLimit limit(8);
    EXPECT_EQ(file.Write("0123", 4), kOk);
    EXPECT_EQ(file.Write("456789", 6), kDiskWriteError);
}

// Pieces written together, more of them than one call takes and some of them empty, come out
// in order; where the disk takes only some of them, what fits is written and the rest fails.
TEST(File, PiecesAreWrittenInOrderUntilTheDiskIsFull) {
    std::vector<std::string> pieces;
    std::string whole;
    for (std::size_t i = 0; i < 150; ++i) {
        // Each fourth piece is empty; piece 39 has 39 * 13 % 500 = 7 bytes of 'n'. Changing
        // lengths and letters make a lost or swapped piece show.
        pieces.push_back(
            std::string(i % 4 == 0 ? 0 : i * 13 % 500, static_cast<char>('a' + i % 26)));
        whole += pieces.back();
    }
    // The views point into `pieces`, which must stay unchanged while they are in use.
    const std::vector<std::string_view> views(pieces.begin(), pieces.end());
    testing::TempFolder folder;
    File file;
    ASSERT_EQ(file.Open(folder / "all", OpenMode::Create), kOk);
    EXPECT_EQ(file.Write(views), kOk);
    EXPECT_EQ(folder.Read("all"), whole);
    ASSERT_EQ(file.Open(folder / "full", OpenMode::Create), kOk);
    {
        // Half the total takes no heed of where a piece ends, so the write has to stop at that
        // very byte. The block lifts the limit again.
        testing::FileSizeLimit limit(whole.size() / 2);
        EXPECT_EQ(file.Write(views), kDiskWriteError);
    }
    EXPECT_EQ(folder.Read("full"), whole.substr(0, whole.size() / 2));
}

// A write into a pipe that a signal cuts short, after some of the pieces went through or
// before any did, goes on from where it stopped.
TEST(File, PiecesCutShortBySignalsGoOnWhereTheyStopped) {
    std::vector<std::string> pieces;
    std::string whole;
    for (std::size_t i = 0; i < 150; ++i) {
        // The first ten pieces alone come to 96355 bytes, more than a pipe holds by default on
        // Linux, so the writer has to block again and again.
        pieces.push_back(std::string(i * 7919 % 20000, static_cast<char>('a' + i % 26)));
        whole += pieces.back();
    }
    const std::vector<std::string_view> views(pieces.begin(), pieces.end());
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};  // no SA_RESTART: a blocked write returns what it wrote
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGUSR1, &quiet, &previous), 0);
    // Taken here because inside the lambda pthread_self() would name the reader.
    const pthread_t writing = pthread_self();
    std::string read;
    std::thread reader([&] {
        char bytes[4096];
        // The 1 only gets the loop started. It ends when read gives 0, once the write end is
        // closed, or -1 on failure; max() keeps that -1 from becoming a huge length.
        for (ssize_t n = 1; n > 0;) {
            // The pause gives the writer time to fill the pipe and block, so that the signal is
            // likely to land inside a write.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            pthread_kill(writing, SIGUSR1);
            n = ::read(ends[0], bytes, sizeof bytes);
            read.append(bytes, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        }
    });
    File file;
    file.Adopt(ends[1]);
    EXPECT_EQ(file.Write(views), kOk);
    // The close must come before the join: the reader ends only when the last write end is gone.
    EXPECT_EQ(file.Close(), kOk);
    reader.join();
    // Only after the join can no more signals come; the default action of SIGUSR1 would end the
    // process.
    sigaction(SIGUSR1, &previous, nullptr);
    close(ends[0]);
    EXPECT_EQ(read, whole);
}

// Opening a named pipe waits for its writer; a signal that arrives meanwhile (a terminal
// resize, a timer) must not turn the wait into a failed open.
TEST(File, AnOpenInterruptedByASignalGoesOn) {
    testing::TempFolder folder;
    const std::string pipe = folder / "PIPE.ZIP";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};  // no SA_RESTART: a blocked call returns EINTR
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGUSR1, &quiet, &previous), 0);
    const pthread_t opener = pthread_self();
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pthread_kill(opener, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int tries = 0; tries < 100; ++tries) {  // until the reader is there
            // Without O_NONBLOCK this open would itself wait for a reader. With it, the open fails
            // while none is there, so it is tried up to 100 times, 10 ms apart.
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                EXPECT_EQ(::write(fd, "x", 1), 1);
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    File file;
    // The result is kept and asserted later: leaving the test before the join would destroy a
    // running thread, which ends the program.
    const int opened = file.Open(pipe, OpenMode::Read);
    writer.join();
    sigaction(SIGUSR1, &previous, nullptr);
    ASSERT_EQ(opened, kOk);
    char byte = 0;
    std::size_t got = 0;
    EXPECT_EQ(file.Read(&byte, 1, got), kOk);
    EXPECT_EQ(got, 1u);
}

}  // namespace
}  // namespace dos
