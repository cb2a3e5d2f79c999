/*
 * Checks that two names can be known as one file whatever spelling or link leads to it. An
 * identity is taken either from a path or from an open File, and the two must agree. Neither the
 * text of the names nor the bytes in the file may decide the answer.
 */
#include "platform/dos/file_identity.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

// A failed lookup is recorded but does not stop the calling test.
FileIdentity Identity(const std::string& path) {
    FileIdentity identity;
    EXPECT_EQ(IdentifyFile(path, identity), kOk) << path;
    return identity;
}

TEST(FileIdentity, EveryWayToNameOneFileLeadsToIt) {
    testing::TempFolder folder;
    const std::string path = folder.Write("sub/KESTRL.DIR", "one");
    // The bytes equal the original's, so comparing contents would take this separate file for the
    // same one.
    folder.Write("sub/COPY.DIR", "one");
    ASSERT_EQ(link(path.c_str(), (folder / "sub/HARD.DIR").c_str()), 0);
    ASSERT_EQ(symlink("KESTRL.DIR", (folder / "sub/SOFT.DIR").c_str()), 0);
    const FileIdentity original = Identity(path);
    EXPECT_TRUE(original.regular);

    // Most names below are relative and only lead to the files from this folder.
    testing::InFolder inFolder(folder.path());
    const std::string names[] = {"sub/kestrl.dir", "./sub/../SUB/Kestrl.Dir", "sub\\HARD.DIR",
                                 "sub/soft.dir", folder / "SUB/KESTRL.DIR"};
    for (const std::string& name : names) {
        EXPECT_TRUE(SameExistingFile("sub/KESTRL.DIR", name)) << name;
    }
    EXPECT_FALSE(Identity(folder / "sub/COPY.DIR").SameFileAs(original));
    EXPECT_FALSE(SameExistingFile("sub/KESTRL.DIR", "sub/COPY.DIR"));
    // Even two spellings of one name are not the same existing file when nothing is there.
    EXPECT_FALSE(SameExistingFile("sub/MISSING.DIR", "sub/missing.dir"));

    File file;
    ASSERT_EQ(file.Open(path, OpenMode::Read), kOk);
    FileIdentity open;
    ASSERT_EQ(file.Identify(open), kOk);
    EXPECT_TRUE(open.SameFileAs(original));
}

TEST(FileIdentity, TellsPlainFilesFromOthersAndReportsMissingOnes) {
    testing::TempFolder folder;
    // Identifying a device or a folder succeeds; only `regular` tells it from a plain file.
    EXPECT_FALSE(Identity("/dev/null").regular);
    EXPECT_FALSE(Identity(folder.path()).regular);
    FileIdentity identity;
    EXPECT_EQ(IdentifyFile(folder / "MISSING.DIR", identity), kFileNotFound);
    EXPECT_EQ(IdentifyFile(folder / "no/MISSING.DIR", identity), kPathNotFound);
}

}  // namespace
}  // namespace dos
