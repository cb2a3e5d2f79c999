/*
 * Saves a directory into a temporary folder and reads the file back to check its contents, its
 * name and what a failed save leaves behind. The fixture gives every record a name with its own
 * number, so a name decoded from the file tells which record was written at that place. The last
 * test covers the change counter alone and needs no folder.
 */
#include "odx/core/save.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "dirfile/directory_file.h"
#include "platform/dos/testing/faulty_files.h"
#include "platform/dos/testing/temp_folder.h"

namespace odx {
namespace {

class SaveDirectoryTest : public ::testing::Test {
  protected:
    SaveDirectoryTest() {
        for (int n = 0; n < kEntryCount; ++n) {
            image_.directory.entries[n].Name.Set("SYSTEM " + std::to_string(n));
        }
        image_.directory.codes.codes[0].Set("9,");
        state_.currentFileName = "PHONES.DIR";
    }

    // `n` is the place in the file, which differs from the record number once the list has been
    // reordered.
    std::string EntryNameInFile(const std::string& bytes, int n) {
        dirfile::DialingDirectory saved = dirfile::DecodeDirectory(bytes);
        return saved.entries[n].Name.Text();
    }

    // folder_ must be declared before inFolder_, whose initializer takes its path. Members are
    // destroyed in reverse order, so the folder also outlives it.
    dos::testing::TempFolder folder_;
    dos::testing::InFolder inFolder_{folder_.path()};
    EditorState state_;
    DirectoryImage image_;
};

TEST_F(SaveDirectoryTest, WritesTheEntriesInListOrder) {
    std::swap(image_.EntryOrder[0], image_.EntryOrder[5]);
    ASSERT_TRUE(SaveDirectory(state_, image_));
    const std::string bytes = folder_.Read("PHONES.DIR");
    ASSERT_EQ(bytes.size(), dirfile::kDirectorySize);
    // The dialing codes come first in the file. The explicit length 3 keeps the closing zero in
    // the expected string, which would otherwise end before it.
    EXPECT_EQ(bytes.substr(0, 3), std::string("9,\0", 3));
    EXPECT_EQ(EntryNameInFile(bytes, 0), "SYSTEM 5");
    EXPECT_EQ(EntryNameInFile(bytes, 5), "SYSTEM 0");
    EXPECT_EQ(EntryNameInFile(bytes, 6), "SYSTEM 6");
    // The records in memory stay where they were.
    EXPECT_EQ(image_.directory.entries[0].Name.Text(), "SYSTEM 0");
}

TEST_F(SaveDirectoryTest, WritesBackToTheFileFoundWithoutRegardToCase) {
    // The old file is all zeros, so finding "SYSTEM 1" under the lower-case name proves that this
    // file was replaced and not a second one made beside it.
    folder_.Write("phones.dir", std::string(dirfile::kDirectorySize, '\0'));
    ASSERT_TRUE(SaveDirectory(state_, image_));
    EXPECT_EQ(EntryNameInFile(folder_.Read("phones.dir"), 1), "SYSTEM 1");
}

TEST_F(SaveDirectoryTest, AFailedSaveLeavesTheFileAsItWas) {
    const std::string old(dirfile::kDirectorySize, 'o');
    folder_.Write("PHONES.DIR", old);
    // Each round fails a different step with its own FaultyFiles, so faults do not add up. The old
    // bytes must survive even a failed rename, which a save writing straight into PHONES.DIR could
    // not manage.
    for (auto call : {dos::testing::Call::Open, dos::testing::Call::Write, dos::testing::Call::Sync,
                      dos::testing::Call::Rename}) {
        dos::testing::FaultyFiles files;
        files.FailOn(call, call == dos::testing::Call::Write ? ENOSPC : EIO);
        EXPECT_FALSE(SaveDirectory(state_, image_, files));
        EXPECT_EQ(folder_.Read("PHONES.DIR"), old);
    }
}

TEST_F(SaveDirectoryTest, FailsWhenTheFolderIsMissing) {
    state_.currentFileName = "NOWHERE\\PHONES.DIR";
    EXPECT_FALSE(SaveDirectory(state_, image_));
}

TEST(ChangeCounter, StopsAtItsHighestValueInsteadOfWrapping) {
    ChangeCounter count;
    EXPECT_FALSE(count.Modified());
    // 70000 passes the 16-bit limit of 65535. A wrapping counter would end at 4464 and, at exactly
    // 65536 changes, would read as unmodified.
    for (int n = 0; n < 70000; ++n) {
        count.Add();
    }
    EXPECT_TRUE(count.Modified());
    EXPECT_EQ(count.value(), 65535);
    count.Reset();
    EXPECT_FALSE(count.Modified());
}

}  // namespace
}  // namespace odx
