/*
 * Formats real script files in a temporary folder and checks what is left on disk, how the run
 * ended and which lines were echoed. The fixture makes the folder, makes it the working directory
 * and loads the shipped settings, and Run hands these to FormatScript together with a recording
 * console. A test therefore changes settings_ and writes its files before it calls Run, and reads
 * the folder afterwards. Listing whole folders shows leftovers as well as missing files.
 */
#include "scrtidy/format_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/testing/file_size_limit.h"
#include "platform/dos/testing/temp_folder.h"
#include "scrtidy/tests/recording_console.h"

namespace scrtidy {
namespace {

using dos::testing::InFolder;
using dos::testing::TempFolder;

// An empty sub lists the temporary folder itself. Subfolders appear by name and are not searched.
std::set<std::string> FilesIn(const TempFolder& folder, const std::string& sub = "") {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / sub)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class FormatRun : public ::testing::Test {
  protected:
    FormatRun() : inside_(folder_.path()) {}

    RunResult Run(const std::string& name) {
        return FormatScript(name, settings_, console_, environment_);
    }

    // Must stay declared before inside_, whose constructor needs its path. Members are destroyed
    // in reverse order, so inside_ also ends while the folder still exists.
    TempFolder folder_;
    InFolder inside_;
    dos::MapEnvironment environment_;
    RunSettings settings_ = DecodeSettings(EmbeddedRecord());
    testing::RecordingConsole console_;
};

const std::string kScript = "if X\r\n  Message \"Hi\"\r\nendif\r\n";
// What the shipped settings make of kScript: one blank at the base and three more inside the IF,
// reserved words capitalised, the variable X in lower case and the quoted text unchanged.
const std::string kFormatted = " If x\r\n    Message \"Hi\"\r\n Endif\r\n";

TEST_F(FormatRun, KeepsTheBackup) {
    folder_.Write("TEST.KSC", kScript);
    EXPECT_EQ(Run("TEST.KSC").end, RunEnd::Done);
    EXPECT_EQ(folder_.Read("TEST.KSC"), kFormatted);
    EXPECT_EQ(folder_.Read("TEST.BAK"), kScript);
    // The echo holds the formatted lines without their line ends.
    EXPECT_EQ(console_.Texts(),
              (std::vector<std::string>{" If x", "    Message \"Hi\"", " Endif"}));
}

TEST_F(FormatRun, DeletesTheBackupWhenSetTo) {
    settings_.backupKept = false;
    folder_.Write("TEST.KSC", kScript);
    EXPECT_EQ(Run("TEST.KSC").end, RunEnd::Done);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"TEST.KSC"}));
    EXPECT_EQ(folder_.Read("TEST.KSC"), kFormatted);
}

// The name is given in capitals but the files are in lower case. The existing dial.bak is to be
// reused; a second file DIAL.BAK beside it would make the set of names differ.
TEST_F(FormatRun, ReplacesAnOldBackupUnderItsOwnName) {
    folder_.Write("dial.ksc", kScript);
    folder_.Write("dial.bak", "old backup");
    EXPECT_EQ(Run("DIAL.KSC").end, RunEnd::Done);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"dial.bak", "dial.ksc"}));
    EXPECT_EQ(folder_.Read("dial.ksc"), kFormatted);
    EXPECT_EQ(folder_.Read("dial.bak"), kScript);
}

// The dot in the folder's name must not be taken for the start of the script's extension: TEST has
// none, so its backup is TEST.OLD. The name is given with a backslash although the folder was
// written with a slash.
TEST_F(FormatRun, BackupStaysInTheScriptsFolder) {
    settings_.backupExtension = "OLD";
    folder_.Write("SUB.DIR/TEST", kScript);
    EXPECT_EQ(Run("SUB.DIR\\TEST").end, RunEnd::Done);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"SUB.DIR"}));
    EXPECT_EQ(FilesIn(folder_, "SUB.DIR"), (std::set<std::string>{"TEST", "TEST.OLD"}));
}

// With the extension KSC the backup of TEST.KSC would be TEST.KSC. The name .KSC, with nothing
// before its dot, must come to the same answer. The refusal comes before any line is echoed.
TEST_F(FormatRun, RefusesABackupThatIsTheFileItself) {
    settings_.backupExtension = "KSC";
    folder_.Write("TEST.KSC", kScript);
    folder_.Write(".KSC", kScript);
    EXPECT_EQ(Run("TEST.KSC").end, RunEnd::BackupIsTheFile);
    EXPECT_EQ(Run(".KSC").end, RunEnd::BackupIsTheFile);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{".KSC", "TEST.KSC"}));
    EXPECT_EQ(folder_.Read("TEST.KSC"), kScript);
    EXPECT_TRUE(console_.lines.empty());
}

// A folder is refused both as the script and where it occupies the backup's name. In the second
// case the script must keep its old text, since its backup cannot be put in place.
TEST_F(FormatRun, LeavesFoldersWhereTheyAre) {
    folder_.MakeFolder("SUB.KSC");
    folder_.Write("TEST.KSC", kScript);
    folder_.MakeFolder("TEST.BAK");
    EXPECT_EQ(Run("SUB.KSC").error, dos::kAccessDenied);
    const RunResult result = Run("TEST.KSC");
    EXPECT_EQ(result.end, RunEnd::Fault);
    EXPECT_EQ(result.error, dos::kAccessDenied);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"SUB.KSC", "TEST.BAK", "TEST.KSC"}));
    EXPECT_EQ(folder_.Read("TEST.KSC"), kScript);
}

// The limit applies to the echo alone: 4 blanks and 75 of the 100 characters make 79 columns,
// while the file gets the whole line.
TEST_F(FormatRun, EchoEndsBeforeColumn80) {
    settings_.reservedCase = settings_.variableCase = LetterCase::NoChange;
    const std::string longLine(100, 'x');
    folder_.Write("LONG.KSC", "IF a\r\n" + longLine + "\r\n");
    EXPECT_EQ(Run("LONG.KSC").end, RunEnd::Done);
    EXPECT_EQ(folder_.Read("LONG.KSC"), " IF a\r\n    " + longLine + "\r\n");
    EXPECT_EQ(console_.Texts(),
              (std::vector<std::string>{" IF a", "    " + longLine.substr(0, 75)}));
}

TEST_F(FormatRun, FullDiskLeavesTheScriptAndItsOldBackupAsTheyWere) {
    std::string script;
    for (int i = 0; i < 400; ++i) {
        script += kScript;
    }
    folder_.Write("BIG.KSC", script);
    folder_.Write("BIG.BAK", "old backup");
    RunResult result;
    {
        // The script has 400 times 29, or 11600 bytes, so its output passes the limit. The limit
        // ends with the scope, before the files are read back.
        dos::testing::FileSizeLimit limit(4096);
        result = Run("BIG.KSC");
    }
    EXPECT_EQ(result.end, RunEnd::Fault);
    EXPECT_EQ(result.error, dos::kDiskWriteError);
    EXPECT_EQ(folder_.Read("BIG.KSC"), script);
    EXPECT_EQ(folder_.Read("BIG.BAK"), "old backup");
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"BIG.BAK", "BIG.KSC"}));
}

// The mask drops the file type and keeps the permission, set-id and sticky bits. The structure
// starts zeroed, so a failed stat gives mode 0 and not a random value.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST_F(FormatRun, TheScriptAndItsBackupKeepTheScriptsMode) {
    const std::string path = folder_.Write("TEST.KSC", kScript);
    // A file created afresh with the common umask 022 would typically have 0644, so 0600 on both
    // files shows that the mode was carried over.
    chmod(path.c_str(), 0600);
    EXPECT_EQ(Run("TEST.KSC").end, RunEnd::Done);
    EXPECT_EQ(folder_.Read("TEST.KSC"), kFormatted);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(folder_ / "TEST.BAK"), 0600u);
}

// The file a link points to is formatted, its backup goes beside it, and the link stays.
TEST_F(FormatRun, FollowsASymbolicLinkToTheScript) {
    folder_.Write("scripts/real.ksc", kScript);
    ASSERT_EQ(symlink("scripts/real.ksc", (folder_ / "TEST.KSC").c_str()), 0);
    EXPECT_EQ(Run("TEST.KSC").end, RunEnd::Done);
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "TEST.KSC"));
    EXPECT_EQ(folder_.Read("scripts/real.ksc"), kFormatted);
    // The backup takes its name from the file behind the link, with the extension in capitals as
    // the settings hold it.
    EXPECT_EQ(folder_.Read("scripts/real.BAK"), kScript);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"TEST.KSC", "scripts"}));
    EXPECT_EQ(FilesIn(folder_, "scripts"), (std::set<std::string>{"real.BAK", "real.ksc"}));
}

// Every name of a script with hard links shows the new text; the backup is a copy.
TEST_F(FormatRun, AScriptWithHardLinksIsRewrittenWhereItStands) {
    const std::string path = folder_.Write("TEST.KSC", kScript);
    // Had a new file been renamed over TEST.KSC, OTHER.KSC would still lead to the old text. Both
    // names showing the new text means the shared file itself was written.
    ASSERT_EQ(link(path.c_str(), (folder_ / "OTHER.KSC").c_str()), 0);
    EXPECT_EQ(Run("TEST.KSC").end, RunEnd::Done);
    EXPECT_EQ(folder_.Read("TEST.KSC"), kFormatted);
    EXPECT_EQ(folder_.Read("OTHER.KSC"), kFormatted);
    EXPECT_EQ(folder_.Read("TEST.BAK"), kScript);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"OTHER.KSC", "TEST.BAK", "TEST.KSC"}));
}

// Opening a FIFO to read normally blocks until someone opens it to write, and nobody does here, so
// a run that simply opened it would hang the test.
TEST_F(FormatRun, AFifoIsRefusedWithoutWaitingForIt) {
    ASSERT_EQ(mkfifo((folder_ / "PIPE.KSC").c_str(), 0600), 0);
    const RunResult result = Run("PIPE.KSC");
    EXPECT_EQ(result.end, RunEnd::Fault);
    EXPECT_EQ(result.error, dos::kAccessDenied);
    EXPECT_EQ(FilesIn(folder_), (std::set<std::string>{"PIPE.KSC"}));
}

// No line end is added where there is no line, and the backup is still made.
TEST_F(FormatRun, EmptyFileStaysEmpty) {
    folder_.Write("EMPTY.KSC", "");
    EXPECT_EQ(Run("EMPTY.KSC").end, RunEnd::Done);
    EXPECT_EQ(folder_.Read("EMPTY.KSC"), "");
    EXPECT_EQ(folder_.Read("EMPTY.BAK"), "");
}

// The line of three blanks becomes empty like the one before it, and y, which ends without a line
// end, gets CR LF.
TEST_F(FormatRun, LastLineGetsItsLineEnd) {
    folder_.Write("T.KSC", "x\r\n\r\n   \r\ny");
    EXPECT_EQ(Run("T.KSC").end, RunEnd::Done);
    EXPECT_EQ(folder_.Read("T.KSC"), " x\r\n\r\n\r\n y\r\n");
}

}  // namespace
}  // namespace scrtidy
