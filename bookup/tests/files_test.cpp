/*
 * Tests the file helpers one by one on real files in temporary folders: when two names mean one
 * file, how the backup name is formed, what the rename changes, and which outputs are refused.
 * Links play a large part, since they give one file several names that a comparison of texts
 * cannot match.
 */
#include "bookup/files.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/testing/temp_folder.h"

namespace bookup {
namespace {

TEST(CompareFiles, SameNameInAnyCaseOrAnySpellingOfOneFile) {
    dos::testing::TempFolder folder;
    folder.Write("TERM/KESTRL.DIR", "one");
    // The same content as KESTRL.DIR in a separate file, which must not count as the same file.
    folder.Write("TERM/OTHER.DIR", "one");
    ASSERT_EQ(link((folder / "TERM/KESTRL.DIR").c_str(), (folder / "TERM/HARD.DIR").c_str()), 0);
    ASSERT_EQ(symlink("KESTRL.DIR", (folder / "TERM/SOFT.DIR").c_str()), 0);
    dos::testing::InFolder inFolder(folder.path());
    const struct {
        const char* output;
        bool same;
    } cases[] = {
        {"TERM/KESTRL.DIR", true}, {"term\\kestrl.dir", true}, {"./TERM/../TERM/KESTRL.DIR", true},
        {"TERM/HARD.DIR", true},   {"TERM/SOFT.DIR", true},    {"TERM/OTHER.DIR", false},
        {"TERM/NEW.DIR", false},   {"KESTRL.DIR", false},
    };
    for (const auto& c : cases) {
        // A hard link counts as the same file here, although renaming the input would not free
        // that name.
        EXPECT_EQ(CompareFiles("TERM/KESTRL.DIR", c.output), c.same) << c.output;
    }
    EXPECT_TRUE(CompareFiles(folder / "TERM/KESTRL.DIR", "term/Kestrl.Dir"));
    // Neither file exists, so the names alone decide.
    EXPECT_TRUE(CompareFiles("MISSING.DIR", "missing.dir"));
}

TEST(BackupName, BaseNameWithDollarIRInTheCurrentFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"KESTRL.DIR", "KESTRL.$IR"},
        {"kestrl.dir", "KESTRL.$IR"},
        {"C:\\TERM\\old.dir", "OLD.$IR"},
        {"TERM.V1/phones.dir", "PHONES.$IR"},
        {"/home/me/LongerName.DIR", "LONGERNAME.$IR"},
    };
    for (const auto& [input, backup] : cases) {
        EXPECT_EQ(BackupName(input), backup) << input;
    }
}

TEST(SwapFilenames, MovesTheInputToTheCurrentFolder) {
    dos::testing::TempFolder folder;
    const std::string input = folder.Write("TERM/kestrl.dir", "old");
    folder.MakeFolder("WORK");
    dos::testing::InFolder inFolder(folder / "WORK");
    // The typed name differs in case from the file on disk. The rename goes by `input`, and this
    // text supplies just the base name.
    std::string InputFile = "../term/KESTRL.DIR";
    std::string backup;
    ASSERT_EQ(SwapFilenames(input, InputFile, backup), dos::kOk);
    EXPECT_EQ(InputFile, "KESTRL.$IR");
    // The backup path is relative, so it holds as long as the current folder stays the same.
    EXPECT_EQ(backup, "KESTRL.$IR");
    EXPECT_EQ(folder.Read("WORK/KESTRL.$IR"), "old");
    // The file was moved, not copied: its old path is gone.
    EXPECT_EQ(access(input.c_str(), F_OK), -1);
}

TEST(SwapFilenames, NeverReplacesAFileOfTheNewNameInAnyCase) {
    // The second spelling matters on Linux, where a plain rename to KESTRL.$IR would succeed
    // beside kestrl.$ir.
    for (const char* existing : {"KESTRL.$IR", "kestrl.$ir"}) {
        dos::testing::TempFolder folder;
        const std::string input = folder.Write("KESTRL.DIR", "old");
        folder.Write(existing, "backup");
        dos::testing::InFolder inFolder(folder.path());
        std::string InputFile = "KESTRL.DIR";
        std::string backup;
        EXPECT_EQ(SwapFilenames(input, InputFile, backup), dos::kAccessDenied) << existing;
        // The caller's name must still lead to the input after a failure.
        EXPECT_EQ(InputFile, "KESTRL.DIR");
        EXPECT_EQ(folder.Read("KESTRL.DIR"), "old");
        EXPECT_EQ(folder.Read(existing), "backup");
    }
}

TEST(OpenOutfile, RefusesTheFileBeingRead) {
    dos::testing::TempFolder folder;
    const std::string input = folder.Write("KESTRL.$IR", "old");
    // A hard link gives the input a second name, so the refusal has to come from the file's
    // identity and not from its path.
    ASSERT_EQ(link(input.c_str(), (folder / "KESTRL.DIR").c_str()), 0);
    dos::File in;
    dos::OutputFile out;
    ASSERT_EQ(in.Open(input, dos::OpenMode::Read), dos::kOk);
    EXPECT_EQ(OpenOutfile(folder / "KESTRL.DIR", in, out), dos::kAccessDenied);
    EXPECT_EQ(OpenOutfile(input, in, out), dos::kAccessDenied);
    EXPECT_EQ(folder.Read("KESTRL.$IR"), "old");
    // A name with no file behind it has no identity to clash with, so it opens.
    EXPECT_EQ(OpenOutfile(folder / "NEW.DIR", in, out), dos::kOk);
}

}  // namespace
}  // namespace bookup
