/*
 * Checks saves of a file that has two names. Renaming a fresh file over one name would part it
 * from the other, so the bytes are rewritten where they are, and a failure halfway has to be
 * undone. The tests make single calls fail, or limit the room, and then read through the second
 * name, which shows the shared file itself.
 */
#include "platform/dos/in_place.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/safe_save.h"
#include "platform/dos/testing/faulty_files.h"
#include "platform/dos/testing/file_size_limit.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

using testing::Call;

// A file with a second hard link, so that every save of it is made in place.
struct LinkedFile {
    // The folder must stay the first member: `path` and `other` are built from it.
    testing::TempFolder folder;
    std::string path = folder.Write("a.dir", "old contents, twenty-eight");
    std::string other = folder / "b.dir";
    LinkedFile() { link(path.c_str(), other.c_str()); }
};

TEST(RewriteInPlace, AnyFailurePutsTheOldBytesAndLengthBack) {
    // A length of 5 is shorter than the old text and has to cut the file; 100000 makes it grow.
    // Each row lets one kind of call fail, so that putting back is tried from different points of
    // the save.
    const struct {
        Call call;
        int nth;
        std::size_t length;
    } cases[] = {
        {Call::Write, 1, 100000}, {Call::Write, 1, 5}, {Call::Truncate, 1, 5},
        {Call::Sync, 1, 100000},  {Call::Seek, 1, 5},  {Call::Read, 1, 5},
        {Call::Open, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.call));
        LinkedFile file;
        testing::FaultyFiles files;
        files.FailOn(c.call, EIO, c.nth);
        EXPECT_NE(SaveFileSafely(file.path, std::string(c.length, 'n'), files), kOk);
        EXPECT_EQ(file.folder.Read("b.dir"), "old contents, twenty-eight");
        // Both names must still be there, and no helper file beside them.
        EXPECT_EQ(file.folder.Files(), (std::vector<std::string>{"a.dir", "b.dir"}));
    }
}

TEST(RewriteInPlace, ChecksTheSizeLimitAndTheFreeSpaceForTheWholeNewLength) {
    LinkedFile file;
    {
        // One byte over the limit is refused, and the old text must be untouched afterwards.
        testing::FileSizeLimit limit(50);
        EXPECT_EQ(SaveFileSafely(file.path, std::string(51, 'n')), kDiskWriteError);
    }
    EXPECT_EQ(file.folder.Read("b.dir"), "old contents, twenty-eight");
    testing::FaultyFiles files;
    // The 21 new bytes are fewer than the old file already holds, yet 20 free are not enough: the
    // whole new length is counted, not the growth. The 5 bytes of "short" then pass.
    files.SetFreeSpace(20);
    EXPECT_EQ(SaveFileSafely(file.path, std::string(21, 'n'), files), kDiskWriteError);
    EXPECT_EQ(file.folder.Read("b.dir"), "old contents, twenty-eight");
    EXPECT_EQ(SaveFileSafely(file.path, "short", files), kOk);
    EXPECT_EQ(file.folder.Read("b.dir"), "short");
}

TEST(RewriteInPlace, AFileThatVanishedIsReportedAndNotMadeAgain) {
    LinkedFile file;
    SaveTarget target;
    ASSERT_EQ(FindSaveTarget(file.path, SystemFiles(), target), kOk);
    // The target was found while the name existed. The data lives on under b.dir, so making a.dir
    // anew would leave two unrelated files.
    unlink(file.path.c_str());
    EXPECT_EQ(RewriteInPlace(target, "new", SystemFiles()), kFileNotFound);
    EXPECT_EQ(file.folder.Files(), std::vector<std::string>{"b.dir"});
}

}  // namespace
}  // namespace dos
