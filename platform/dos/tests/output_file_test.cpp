/*
 * Checks output that replaces a file only when it is committed. Text goes to a side file while the
 * old one stays readable, and Commit puts it in place; dropping the object without a Commit leaves
 * the old file. Devices are written directly, and files with a second name are rewritten in place.
 * The last test compares these ways with SaveFileSafely when the file disappears during the save.
 */
#include "platform/dos/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/safe_save.h"
#include "platform/dos/temp_name.h"
#include "platform/dos/testing/faulty_files.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

using Files = std::vector<std::string>;
using testing::Call;

int WriteAll(OutputFile& output, std::string_view text) {
    return output.file().Write(text.data(), text.size());
}

TEST(OutputFile, TheOldFileStaysUntilCommitAndKeepsItsMode) {
    testing::TempFolder folder;
    const std::string path = folder.Write("OUT.TXT", "old");
    // The mode is set by hand so that the check at the end can tell it was carried over to the new
    // contents.
    chmod(path.c_str(), 0640);
    OutputFile output;
    ASSERT_EQ(output.Open(path), kOk);
    ASSERT_EQ(WriteAll(output, "new contents"), kOk);
    // The write has succeeded, yet the name must still give the old text before Commit.
    EXPECT_EQ(folder.Read("OUT.TXT"), "old");
    ASSERT_EQ(output.Commit(), kOk);
    EXPECT_EQ(folder.Read("OUT.TXT"), "new contents");
    EXPECT_EQ(folder.Files(), Files{"OUT.TXT"});
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(OutputFile, AbandoningOrFailingLeavesTheOldFileAndNoLitter) {
    // The first round drops the output without a Commit; the second commits but has its rename
    // fail. Both must end alike.
    for (const bool fail : {false, true}) {
        testing::TempFolder folder;
        const std::string path = folder.Write("OUT.TXT", "old");
        testing::FaultyFiles files;
        files.FailOn(Call::Rename, EIO);
        {
            // The block destroys the output before the folder is looked at, since an uncommitted
            // one tidies up when it goes.
            OutputFile output(files);
            ASSERT_EQ(output.Open(path), kOk);
            WriteAll(output, "half");
            if (fail) {
                EXPECT_EQ(output.Commit(), kDiskWriteError);
            }
        }
        EXPECT_EQ(folder.Read("OUT.TXT"), "old");
        EXPECT_EQ(folder.Files(), Files{"OUT.TXT"});
    }
}

TEST(OutputFile, FollowsALinkAndRewritesAHardLinkedFileInPlace) {
    testing::TempFolder folder;
    const std::string target = folder.Write("real/OUT.TXT", "old");
    const std::string link = folder / "LINK.TXT";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    const std::string hard = folder / "HARD.TXT";
    ASSERT_EQ(::link(target.c_str(), hard.c_str()), 0);
    OutputFile output;
    ASSERT_EQ(output.Open(link), kOk);
    WriteAll(output, "new");
    ASSERT_EQ(output.Commit(), kOk);
    // The text was saved through the link and is read through the hard link: had a fresh file been
    // renamed into place, this name would still say "old".
    EXPECT_EQ(folder.Read("HARD.TXT"), "new");
    struct stat info {};
    // stat() would follow the link and report the file behind it; lstat() shows whether the link
    // itself survived.
    lstat(link.c_str(), &info);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // Files() lists the link under its target's name.
    EXPECT_EQ(folder.Files(), (Files{"HARD.TXT", "real/OUT.TXT", "real/OUT.TXT"}));
}

TEST(OutputFile, WritesADeviceDirectly) {
    OutputFile output;
    ASSERT_EQ(output.Open("/dev/null"), kOk);
    // A device must not be swapped for a plain file, so the bytes go straight to it and Commit has
    // nothing to put in place.
    EXPECT_TRUE(output.direct());
    WriteAll(output, "gone");
    EXPECT_EQ(output.Commit(), kOk);
}

TEST(OutputFile, NamesAreShortAndDrawnAfresh) {
    const std::string first = TempFileName();
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(first.substr(0, 2), ".~");
    // Two draws in a row must differ, or two outputs open in one folder would meet under one name.
    EXPECT_NE(TempFileName(), first);
}

TEST(OutputFile, RefusesWhatMayNotBeWrittenWithItsCause) {
    testing::TempFolder folder;
    // The cause comes from Open already, before any text is written.
    EXPECT_EQ(OutputFile().Open(folder / "gone/OUT.TXT"), kPathNotFound);
    testing::FaultyFiles files;
    files.FailOn(Call::Open, ENOSPC);
    EXPECT_EQ(OutputFile(files).Open(folder / "OUT.TXT"), kDiskWriteError);
    EXPECT_EQ(folder.Files(), Files{});
}

}  // namespace
}  // namespace dos

namespace dos {
namespace {

// Removes `victim` when the first file is opened after it was looked at: between the check
// and the write.
class VanishingFiles : public FileLayer {
  public:
    explicit VanishingFiles(std::string victim) : victim_(std::move(victim)) {}
    int Open(const std::string& path, int flags, mode_t mode, int& fd) override {
        // The flag makes the removal happen once, so a file the save later puts under the same
        // name is left alone.
        if (!gone_) {
            gone_ = true;
            unlink(victim_.c_str());
        }
        return FileLayer::Open(path, flags, mode, fd);
    }

  private:
    std::string victim_;
    bool gone_ = false;
};

TEST(Saves, AFileThatVanishesBetweenCheckAndWrite) {
    // Whether the file has a second name decides the outcome, not which way it is saved. With one
    // name the new file simply takes the empty place. With two, the rewrite needs the file itself,
    // finds it gone, and must not make it again; the old text stays under OTHER.TXT.
    const struct {
        const char* name;
        bool linked;      // a second name: the in-place way
        bool streamed;    // OutputFile rather than SaveFileSafely
        int code;         // what the save gives
        Files afterward;  // the files left
    } cases[] = {
        {"whole-file save", false, false, kOk, {"OUT.TXT"}},
        {"streamed output", false, true, kOk, {"OUT.TXT"}},
        {"whole-file save in place", true, false, kFileNotFound, {"OTHER.TXT"}},
        {"streamed output in place", true, true, kFileNotFound, {"OTHER.TXT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const std::string path = folder.Write("OUT.TXT", "old");
        if (c.linked) {
            ASSERT_EQ(link(path.c_str(), (folder / "OTHER.TXT").c_str()), 0);
        }
        VanishingFiles files(path);
        int code = kOk;
        if (c.streamed) {
            OutputFile output(files);
            // The file vanishes during this call, yet Open succeeds, even for a linked file: the
            // loss only shows at Commit.
            ASSERT_EQ(output.Open(path), kOk);
            WriteAll(output, "new");
            code = output.Commit();
        } else {
            code = SaveFileSafely(path, "new", files);
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(folder.Files(), c.afterward);
        if (c.code == kOk) {
            EXPECT_EQ(folder.Read("OUT.TXT"), "new");
        } else {
            EXPECT_EQ(folder.Read("OTHER.TXT"), "old");
        }
    }
}

}  // namespace
}  // namespace dos
