#include "scrtidy/program.h"

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "scrtidy/tests/recording_console.h"

namespace scrtidy {
namespace {

using dos::testing::InFolder;
using dos::testing::TempFolder;
using Texts = std::vector<std::string>;

const std::string kSignOn = "SCRTIDY 1.0 - Script source formatter for Kestrel";

class FakeInstallScreen final : public InstallScreen {
  public:
    InstallOutcome Run(const SettingsRecord& record, const std::string& programFile) override {
        ++runs;
        shownRecord = record;
        shownProgram = programFile;
        return outcome;
    }
    // Run hands this back as it stands, so a test sets it beforehand to choose what the program
    // does after the screen.
    InstallOutcome outcome;
    int runs = 0;
    SettingsRecord shownRecord{};
    std::string shownProgram;
};

class Program : public ::testing::Test {
  protected:
    Program() : inside_(folder_.path()) {}

    // Every run gets a new context with the shipped settings, so a change to programPath_ or
    // install_.outcome takes effect at the next call.
    int Run(std::string_view tail) {
        ProgramContext context{console_, environment_, install_, EmbeddedRecord(), programPath_};
        return RunScrtidy(tail, context);
    }

    // The order of these two matters: inside_ is built from folder_'s path, and it is destroyed
    // first, before the folder goes.
    TempFolder folder_;
    InFolder inside_;
    dos::MapEnvironment environment_;
    testing::RecordingConsole console_;
    FakeInstallScreen install_;
    std::string programPath_;
};

TEST_F(Program, ShowsUsageForAnEmptyTail) {
    EXPECT_EQ(Run("   "), kExitDone);
    EXPECT_EQ(console_.Texts(),
              (Texts{"SCRTIDY 1.0 - usage", "SCRTIDY /I - install default parameters",
                     "SCRTIDY [*][drive:][\\path\\]filename[.ext]"}));
}

TEST_F(Program, FileNotFoundIsAUserError) {
    folder_.Write("TEST.KSC", "x\r\n");
    // The second word is not dropped: TEST.KSC exists, yet the run fails, and the file must keep
    // its bytes.
    EXPECT_EQ(Run("test.ksc extra"), kExitUserError);
    EXPECT_EQ(console_.Texts(), (Texts{"SCRTIDY 1.0 ", " * USER ERROR * File Not Found"}));
    EXPECT_EQ(console_.lines[1].colour, kLightRed);
    EXPECT_EQ(folder_.Read("TEST.KSC"), "x\r\n");
}

TEST_F(Program, FormatsTheNamedFile) {
    folder_.Write("test.ksc", "goto loop1\r\n");
    EXPECT_EQ(Run("test"), kExitDone);
    // The shipped settings start at column 2, which gives one blank, and write reserved words
    // capitalised and labels in upper case.
    EXPECT_EQ(console_.Texts(), (Texts{kSignOn, " Goto LOOP1"}));
    EXPECT_EQ(folder_.Read("test.ksc"), " Goto LOOP1\r\n");
}

TEST_F(Program, NameAsGivenComesFirst) {
    folder_.Write("TEST", "goto loop1\r\n");
    folder_.Write("TEST.KSC", "goto loop1\r\n");
    // With the star the line is indented but its words keep their case, and TEST is taken although
    // TEST.KSC would also fit.
    EXPECT_EQ(Run("*test"), kExitDone);
    EXPECT_EQ(folder_.Read("TEST"), " goto loop1\r\n");
    EXPECT_EQ(folder_.Read("TEST.KSC"), "goto loop1\r\n");
}

TEST_F(Program, RefusalAndFaultsEndTheRun) {
    folder_.Write("TEST.KSC", "x\r\n");
    // A folder now stands where the backup would go, so the backup cannot be made.
    folder_.MakeFolder("TEST.BAK");
    EXPECT_EQ(Run("TEST.KSC"), 70);
    EXPECT_EQ(console_.faults, (Texts{"Permission denied"}));
    folder_.Write(".KSC", "x\r\n");
    EXPECT_EQ(Run(".KSC"), kExitUserError);
    EXPECT_EQ(console_.Texts().back(), " * USER ERROR * Backup Name Is The File's Own Name");
    EXPECT_EQ(console_.lines.back().colour, kLightRed);
}

TEST_F(Program, InstallNeedsTheProgramFile) {
    EXPECT_EQ(Run("/i"), kExitDone);
    // No path was reported and the folder holds no BASTIDY.EXE, so the screen is not opened, yet
    // the run still ends with kExitDone.
    EXPECT_EQ(install_.runs, 0);
    EXPECT_EQ(console_.Texts(), (Texts{"SCRTIDY 1.0 Install - Script source formatter for Kestrel",
                                       "must be in current default directory"}));
}

TEST_F(Program, InstallFindsTheProgramFile) {
    programPath_ = folder_.Write("scrtidy", "program");
    EXPECT_EQ(Run("/Install"), kExitDone);
    EXPECT_EQ(Run("  /I whatever"), kExitDone);
    EXPECT_EQ(install_.runs, 2);
    EXPECT_EQ(install_.shownProgram, programPath_);
    EXPECT_EQ(install_.shownRecord, EmbeddedRecord());
    // Without a reported path, BASTIDY.EXE in the current folder stands for the program.
    programPath_.clear();
    folder_.Write("bastidy.exe", "program");
    EXPECT_EQ(Run("/I"), kExitDone);
    EXPECT_EQ(install_.shownProgram, "bastidy.exe");
}

TEST_F(Program, InstallRunFormatsWithTheWorkingValues) {
    programPath_ = folder_.Write("scrtidy", "program");
    folder_.Write("T.KSC", "goto loop1\r\n");
    SettingsRecord record = EmbeddedRecord();
    // Positions count from 1, hence the - 1. Start column 4 gives three blanks, and U turns goto
    // into GOTO.
    record[kReservedCasePosition - 1] = 'U';
    record[kStartColumnPosition - 1] = '4';
    install_.outcome.next = InstallOutcome::Next::Format;
    install_.outcome.run = {Action::Format, "T.KSC", false};
    install_.outcome.record = record;
    EXPECT_EQ(Run("/I"), kExitDone);
    EXPECT_EQ(folder_.Read("T.KSC"), "   GOTO LOOP1\r\n");
    // The screen is cleared before the run: the install screen's line is gone.
    EXPECT_EQ(console_.clears, 1);
    EXPECT_EQ(console_.Texts(), (Texts{kSignOn, "   GOTO LOOP1"}));
}

}  // namespace
}  // namespace scrtidy
