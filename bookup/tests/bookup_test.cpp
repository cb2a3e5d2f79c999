/*
 * Runs whole conversions in a temporary folder and compares the printed text and the files left
 * behind. With one name, or two that mean one file, the input must end up as the .$IR backup and
 * the output take its place; with two different names the input stays. The refusals are checked
 * for what they print and for leaving the input's bytes intact. All but the last test call
 * RunBookup directly; that one starts the built program through the shell.
 */
#include "bookup/bookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "bookup/tests/printed_texts.h"
#include "bookup/tests/version1_fixture.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/file_size_limit.h"
#include "platform/dos/testing/temp_folder.h"

namespace bookup {
namespace {

using testing::kBanner;
using testing::kConverted;
using testing::kNotVersion1;
using testing::kOutputNotOpened;
using testing::kRenamed;
using testing::kSyntax;

// The test body runs with the temporary folder as current folder, so relative names reach its
// files. The order of `folder` and `inFolder` matters, since the second is built from the first.
class Bookup : public ::testing::Test {
  protected:
    std::string Run(const std::vector<std::string>& arguments) {
        dos::testing::CapturedOutput printed;
        EXPECT_EQ(RunBookup(arguments, printed.stream()), 0);
        return printed.Text();
    }

    // Looks up the exact spelling, unlike the converter: KESTRL.$IR does not exist when the file
    // is kestrl.$ir. A link counts by its target.
    bool Exists(const std::string& name) const {
        return access((folder / name).c_str(), F_OK) == 0;
    }

    // The version-2 file that the sample converts to.
    std::string Converted() {
        // Works in a folder of its own, so the fixture's files are not touched. It converts with
        // two names, which lets the one-name tests compare their output with that of a run without
        // renaming.
        dos::testing::TempFolder other;
        other.Write("OLD.DIR", sample);
        dos::testing::InFolder in(other.path());
        dos::testing::CapturedOutput printed;
        RunBookup({"OLD.DIR", "NEW.DIR"}, printed.stream());
        return other.Read("NEW.DIR");
    }

    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder{folder.path()};
    const std::string sample = testing::SampleDirectory().bytes();
};

TEST_F(Bookup, OneNameKeepsTheInputAsDollarIRAndTakesItsName) {
    folder.Write("KESTRL.DIR", sample);
    EXPECT_EQ(Run({"KESTRL.DIR"}), kBanner + kRenamed + kConverted);
    EXPECT_EQ(folder.Read("KESTRL.$IR"), sample);
    const std::string output = folder.Read("KESTRL.DIR");
    EXPECT_EQ(output.size(), dirfile::kDirectorySize);
    EXPECT_EQ(output, Converted());
}

TEST_F(Bookup, TheBackupLandsInTheCurrentFolderAndTheOutputKeepsTheInputsSpelling) {
    folder.Write("TERM/Kestrl.Dir", sample);
    // The typed name matches TERM/Kestrl.Dir without regard to case. The output must go to the
    // spelling found on disk, not create a second file in the typed spelling.
    EXPECT_EQ(Run({"term/KESTRL.DIR"}), kBanner + kRenamed + kConverted);
    EXPECT_EQ(folder.Read("KESTRL.$IR"), sample);
    EXPECT_EQ(folder.Read("TERM/Kestrl.Dir"), Converted());
    EXPECT_FALSE(Exists("TERM/KESTRL.DIR"));
}

TEST_F(Bookup, TwoDifferentNamesLeaveTheInputInPlace) {
    folder.Write("OLD.DIR", sample);
    folder.Write("NEW.DIR", "an older file of that name");
    // The third argument must have no effect, and the older NEW.DIR is replaced without a message.
    EXPECT_EQ(Run({"OLD.DIR", "NEW.DIR", "ignored"}), kBanner + kConverted);
    EXPECT_EQ(folder.Read("OLD.DIR"), sample);
    EXPECT_EQ(folder.Read("NEW.DIR").size(), dirfile::kDirectorySize);
    EXPECT_FALSE(Exists("OLD.$IR"));
}

TEST_F(Bookup, TwoSpellingsOfOneFileCountAsOneName) {
    // The pairs differ by case, by a leading "./", by an absolute path and by a symbolic link, so
    // comparing the names alone would catch just the first.
    const std::vector<std::vector<std::string>> calls = {
        {"kestrl.dir", "KESTRL.DIR"},
        {"KESTRL.DIR", "./kestrl.dir"},
        {"KESTRL.DIR", folder / "KESTRL.DIR"},
        {"KESTRL.DIR", "LINK.DIR"},
    };
    for (const auto& call : calls) {
        // Writes the version-1 file again, since the previous round left a converted one under
        // this name.
        folder.Write("KESTRL.DIR", sample);
        ASSERT_EQ(symlink("KESTRL.DIR", (folder / "LINK.DIR").c_str()), 0);
        EXPECT_EQ(Run(call), kBanner + kRenamed + kConverted) << call[1];
        EXPECT_EQ(folder.Read("KESTRL.$IR"), sample) << call[1];
        EXPECT_EQ(folder.Read("KESTRL.DIR").size(), dirfile::kDirectorySize) << call[1];
        // Both must go before the next round: a remaining backup would block the rename, and
        // symlink fails when its name is taken.
        std::remove((folder / "KESTRL.$IR").c_str());
        std::remove((folder / "LINK.DIR").c_str());
    }
}

// The rename cannot free a second name of the same file, so the output cannot be opened; that
// is known before anything is renamed.
TEST_F(Bookup, AHardLinkToTheInputIsNeverWritten) {
    folder.Write("KESTRL.DIR", sample);
    ASSERT_EQ(link((folder / "KESTRL.DIR").c_str(), (folder / "HARD.DIR").c_str()), 0);
    EXPECT_EQ(Run({"KESTRL.DIR", "HARD.DIR"}), kBanner + kOutputNotOpened + kSyntax);
    EXPECT_EQ(folder.Read("KESTRL.DIR"), sample);
    EXPECT_EQ(folder.Read("HARD.DIR"), sample);
    EXPECT_FALSE(Exists("KESTRL.$IR"));
}

TEST_F(Bookup, WithoutArgumentsShowsTheUsage) {
    EXPECT_EQ(Run({}), kBanner + "Error: Invalid number of arguments.\n\n" + kSyntax);
}

TEST_F(Bookup, AnInputThatCannotBeOpenedShowsTheUsage) {
    folder.MakeFolder("FOLDER.DIR");
    // No such file, no such folder, and a folder in place of a file: all three end with the same
    // message.
    for (const char* name : {"MISSING.DIR", "NOWHERE/KESTRL.DIR", "FOLDER.DIR"}) {
        EXPECT_EQ(Run({name}), kBanner + "Error: Input file could not be opened.\n\n" + kSyntax)
            << name;
    }
}

TEST_F(Bookup, RejectsAnythingButA15050ByteDirFileAndChangesNothing) {
    // The first row has the right extension and a wrong size, 23050 being that of a converted
    // file; the second has the right size and a wrong extension, or no dot at all.
    const std::pair<const char*, std::size_t> cases[] = {
        {"SHORT.DIR", 15049}, {"LONG.DIR", 15051}, {"NEWER.DIR", 23050},
        {"OLD.DAT", 15050},   {"OLDDIR", 15050},   {"OLD.DIRX", 15050},
    };
    for (const auto& [name, size] : cases) {
        // The sample is cut to 15049 bytes and filled up: nothing is added for 15049, one byte for
        // 15050. A size below 15049 would wrap the unsigned subtraction.
        folder.Write(name, sample.substr(0, 15049) + std::string(size - 15049, 'x'));
        EXPECT_EQ(Run({name}), kBanner + kNotVersion1) << name;
        EXPECT_EQ(folder.Read(name).size(), size) << name;
    }
    EXPECT_EQ(Run({"OLD.DAT", "OTHER.DIR"}), kBanner + kNotVersion1);
    EXPECT_FALSE(Exists("OTHER.DIR"));
    // The extension is accepted in lower case too.
    folder.Write("lower.dir", sample);
    EXPECT_EQ(Run({"LOWER.DIR", "UPPER.DIR"}), kBanner + kConverted);
}

TEST_F(Bookup, AFailedRenameStopsBeforeTheOutputIsOpened) {
    folder.Write("KESTRL.DIR", sample);
    // The older backup differs from KESTRL.$IR in case alone and must still block the rename.
    folder.Write("kestrl.$ir", "an earlier backup");
    EXPECT_EQ(Run({"KESTRL.DIR"}),
              kBanner + "Error: Input file could not be renamed to KESTRL.$IR.\n");
    EXPECT_EQ(folder.Read("KESTRL.DIR"), sample);
    EXPECT_EQ(folder.Read("kestrl.$ir"), "an earlier backup");
    EXPECT_FALSE(Exists("KESTRL.$IR"));
}

TEST_F(Bookup, AnOutputThatCannotBeOpenedShowsTheUsage) {
    folder.Write("OLD.DIR", sample);
    EXPECT_EQ(Run({"OLD.DIR", "NOWHERE/NEW.DIR"}), kBanner + kOutputNotOpened + kSyntax);
    EXPECT_EQ(folder.Read("OLD.DIR"), sample);
    // Here a plain file stands where the path needs a folder.
    EXPECT_EQ(Run({"OLD.DIR", "OLD.DIR/NEW.DIR"}), kBanner + kOutputNotOpened + kSyntax);
}

TEST_F(Bookup, AFailedWriteRemovesThePartialOutputAndLeavesTheInput) {
    folder.Write("OLD.DIR", sample);
    {
        // The output needs 23050 bytes, so the limit stops it partway. The inner block keeps the
        // limit to the run itself.
        dos::testing::FileSizeLimit limit(1000);
        EXPECT_EQ(Run({"OLD.DIR", "NEW.DIR"}),
                  kBanner + "Error: Dialing directory could not be converted.\n");
    }
    EXPECT_EQ(folder.Read("OLD.DIR"), sample);
    EXPECT_FALSE(Exists("NEW.DIR"));
}

TEST_F(Bookup, WritesToDevicesAndNeverRemovesOne) {
    folder.Write("OLD.DIR", sample);
    // "nul" is the DOS null device: the conversion succeeds and no file of that name appears.
    EXPECT_EQ(Run({"OLD.DIR", "nul"}), kBanner + kConverted);
    EXPECT_FALSE(Exists("nul"));
    // Each write to /dev/full fails as on a full disk, so the cleanup after a failure is put to
    // the test on a device.
    ASSERT_EQ(symlink("/dev/full", (folder / "FULL.DIR").c_str()), 0);
    EXPECT_EQ(Run({"OLD.DIR", "FULL.DIR"}),
              kBanner + "Error: Dialing directory could not be converted.\n");
    struct stat link {};
    // lstat looks at the link itself; stat would follow it and succeed or fail by the device.
    EXPECT_EQ(lstat((folder / "FULL.DIR").c_str(), &link), 0);
}

// Covers what the direct calls cannot: main's argument handling and the exit status seen by a
// shell, which is 0 even after an error message.
TEST(BookupProgram, EndsWithStatusZeroWhateverHappens) {
    dos::testing::TempFolder folder;
    folder.Write("KESTRL.DIR", testing::SampleDirectory().bytes());
    const std::string program = std::string(KESTREL_BIN_DIR) + "/bookup";
    const std::string quiet = " >" + (folder / "out.txt") + " 2>&1";
    // The cd makes the relative names work in the new process; the quotes keep paths with spaces
    // whole.
    const std::string inFolder = "cd '" + folder.path() + "' && '" + program + "'";
    EXPECT_EQ(std::system((inFolder + quiet).c_str()), 0);
    EXPECT_EQ(folder.Read("out.txt"),
              kBanner + "Error: Invalid number of arguments.\n\n" + kSyntax);
    EXPECT_EQ(std::system((inFolder + " missing.dir" + quiet).c_str()), 0);
    EXPECT_EQ(std::system((inFolder + " kestrl.dir" + quiet).c_str()), 0);
    // The redirection empties out.txt at each start, so this is the text of the last run alone.
    EXPECT_EQ(folder.Read("out.txt"), kBanner + kRenamed + kConverted);
    EXPECT_EQ(folder.Read("KESTRL.DIR").size(), dirfile::kDirectorySize);
}

}  // namespace
}  // namespace bookup
