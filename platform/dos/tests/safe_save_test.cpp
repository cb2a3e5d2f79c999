/*
 * Saves to real files in temporary folders, then checks the return code, what the file holds and
 * what else is left in the folder. Disk failures are staged by a FaultyFiles passed as the third
 * argument. The cases cover plain replacement, a failure at each listed call, symbolic links, a
 * second hard link, new files and refusals.
 */
#include "platform/dos/safe_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/testing/faulty_files.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

using testing::Call;

// Counts the entries directly in the folder, not what lies inside its subfolders; a result of 1
// after a save shows that no temporary file stayed behind.
std::size_t FilesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(SaveFileSafely, ReplacesTheFileKeepingItsMode) {
    testing::TempFolder folder;
    const std::string path = folder.Write("KESTRL.DIR", "old contents");
    chmod(path.c_str(), 0640);
    ASSERT_EQ(SaveFileSafely(path, "new"), kOk);
    EXPECT_EQ(folder.Read("KESTRL.DIR"), "new");
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesIn(folder.path()), 1u);
}

TEST(SaveFileSafely, AnyFailureLeavesTheOldFileAndNoLitter) {
    const struct {
        Call call;
        int error;
        int code;
    } cases[] = {
        {Call::Open, ENOSPC, kDiskWriteError},    {Call::Write, ENOSPC, kDiskWriteError},
        {Call::Write, EIO, kDiskWriteError},      {Call::Sync, EIO, kDiskWriteError},
        {Call::Close, EIO, kDiskWriteError},      {Call::Rename, EXDEV, kDiskWriteError},
        {Call::ChangeMode, EPERM, kAccessDenied},
    };
    // Each case gets a fresh folder and a fresh FaultyFiles, so one staged failure can't carry
    // over into the next.
    for (const auto& c : cases) {
        testing::TempFolder folder;
        const std::string path = folder.Write("KESTRL.DIR", "old contents");
        testing::FaultyFiles files;
        files.FailOn(c.call, c.error);
        EXPECT_EQ(SaveFileSafely(path, std::string(100000, 'n'), files), c.code)
            << static_cast<int>(c.call);
        EXPECT_EQ(folder.Read("KESTRL.DIR"), "old contents");
        EXPECT_EQ(FilesIn(folder.path()), 1u);
    }
}

TEST(SaveFileSafely, FollowsALinkAndReplacesItsTarget) {
    testing::TempFolder folder;
    const std::string target = folder.Write("real/KESTRL.DIR", "old");
    const std::string link = folder / "link.dir";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(SaveFileSafely(link, "new"), kOk);
    EXPECT_EQ(folder.Read("real/KESTRL.DIR"), "new");
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report on the target.
    lstat(link.c_str(), &info);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

// A link to a file not yet made, also through a second link with a relative target: the file
// is made where the links end, and both links stay.
TEST(SaveFileSafely, MakesTheFileADanglingLinkNames) {
    testing::TempFolder folder;
    // Makes the folder "real" without the file that the links lead to.
    folder.Write("real/OTHER", "");
    ASSERT_EQ(symlink("real/KESTRL.DIR", (folder / "first.dir").c_str()), 0);
    ASSERT_EQ(symlink("first.dir", (folder / "link.dir").c_str()), 0);
    ASSERT_EQ(SaveFileSafely(folder / "link.dir", "new"), kOk);
    EXPECT_EQ(folder.Read("real/KESTRL.DIR"), "new");
    for (const char* name : {"first.dir", "link.dir"}) {
        struct stat info {};
        lstat((folder / name).c_str(), &info);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << name;
    }
    // Here the target's folder is missing too, so there is nowhere to make the file.
    ASSERT_EQ(symlink("gone/KESTRL.DIR", (folder / "nowhere.dir").c_str()), 0);
    EXPECT_EQ(SaveFileSafely(folder / "nowhere.dir", "new"), kPathNotFound);
}

TEST(SaveFileSafely, RewritesInPlaceWhenTheFileHasOtherLinks) {
    testing::TempFolder folder;
    const std::string path = folder.Write("a.dir", "old contents");
    const std::string other = folder / "b.dir";
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    testing::FaultyFiles files;
    ASSERT_EQ(SaveFileSafely(path, "new", files), kOk);
    // A rename would put a new file at the path and leave b.dir on the old contents, so a file
    // with a second hard link has to be written in place.
    EXPECT_EQ(files.renames(), 0);
    EXPECT_EQ(folder.Read("b.dir"), "new");

    // The 100 bytes don't fit in the 10 left, and the earlier text must survive the failure
    // although the save works on the file itself.
    files.SetFreeSpace(10);
    EXPECT_EQ(SaveFileSafely(path, std::string(100, 'x'), files), kDiskWriteError);
    EXPECT_EQ(folder.Read("a.dir"), "new");
}

TEST(SaveFileSafely, CreatesANewFileAndRefusesWhatMayNotBeWritten) {
    testing::TempFolder folder;
    EXPECT_EQ(SaveFileSafely(folder / "NEW.DIR", "fresh"), kOk);
    EXPECT_EQ(folder.Read("NEW.DIR"), "fresh");
    EXPECT_EQ(SaveFileSafely(folder / "gone/NEW.DIR", "x"), kPathNotFound);
    // Root may write whatever the mode bits say, so the refusal is tested for other users. A
    // rename needs write permission on the folder, not on the file, so it would not by itself
    // respect the 0444.
    if (geteuid() != 0) {
        const std::string path = folder.Write("RO.DIR", "old");
        chmod(path.c_str(), 0444);
        EXPECT_EQ(SaveFileSafely(path, "new"), kAccessDenied);
        EXPECT_EQ(folder.Read("RO.DIR"), "old");
    }
}

}  // namespace
}  // namespace dos
