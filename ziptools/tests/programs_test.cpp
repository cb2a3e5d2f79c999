// The built programs, run as a user runs them: arguments, standard input and output, exit status.

#include <gtest/gtest.h>

#include "platform/dos/child.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"

namespace ziptools {
namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs a built program to its end in the given folder and returns its status and output. Standard
// input and output are files in a folder of their own, so they never lie among the archives that
// the program searches.
ProgramRun RunProgram(const char* program, const std::vector<std::string>& arguments,
                      const dos::testing::TempFolder& folder, const dos::Environment& environment,
                      const std::string& input = "") {
    dos::testing::TempFolder streams;
    dos::ChildSpec spec;
    spec.program = std::string(KESTREL_BIN_DIR) + "/" + program;
    spec.arguments = arguments;
    spec.folder = folder.path();
    spec.standardInput = streams.Write("in", input);
    spec.standardOutput = streams / "out";
    spec.environment = &environment;
    const dos::ChildResult result = dos::RunChild(spec);
    // Without this check a program that never started could be taken for one that ended with an
    // odd status.
    EXPECT_EQ(result.failure, dos::StartFailure::None) << spec.program;
    return {result.exitCode, streams.Read("out")};
}

std::string ArchiveOf(int year) {
    return testing::Archive({{.name = "A.TXT", .date = dos::PackDate(year, 3, 15)}});
}

TEST(ZipdateProgram, StampsTheArchivesItIsGiven) {
    dos::testing::TempFolder folder;
    folder.Write("one.zip", ArchiveOf(1992));
    folder.Write("TWO.ZIP", ArchiveOf(1993));
    const dos::MapEnvironment environment;
    const ProgramRun run = RunProgram("zipdate", {"*.zip", "one.arc"}, folder, environment);
    EXPECT_EQ(run.status, 0);
    // The names are printed in capitals but ordered as stored, where T sorts before a small o. No
    // file one.arc exists, yet it adds no output and leaves the status at 0.
    EXPECT_EQ(run.output, "\nTWO.ZIP   03-15-93\n\nONE.ZIP   03-15-92\n");
    EXPECT_EQ(testing::StampOf(folder / "one.zip").date, dos::PackDate(1992, 3, 15));
}

TEST(ZipdateProgram, EndsWithTheErrorNumberOfARuntimeError) {
    dos::testing::TempFolder folder;
    // A socket has a name in the folder but cannot be read as a file. The run below has no
    // arguments and still comes to it.
    testing::MakeSocket(folder / "SOCKET.ZIP");
    const dos::MapEnvironment environment;
    EXPECT_EQ(RunProgram("zipdate", {}, folder, environment).status, 100);
}

// Status 1 means no archiver, 2 no log and 0 a finished run. The first needs no real zip, so it is
// checked before the test can be skipped.
TEST(ZipnoteProgram, GivesItsExitStatuses) {
    dos::testing::TempFolder folder;
    dos::testing::TempFolder bin;
    const dos::MapEnvironment noArchiver{{"PATH", bin.path()}};
    const ProgramRun missing = RunProgram("zipnote", {}, folder, noArchiver);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.output, "\nCannot find PKZIP.EXE!!! <program abort>\n");

    const dos::MapEnvironment withArchiver{{"PATH", "/usr/bin:/bin"}};
    if (!dos::FindProgram("zip", withArchiver)) {
        GTEST_SKIP() << "Info-ZIP zip is not installed";
    }
    // NO.LOG does not exist, so the program asks again, finds its input at an end and gives up.
    // The typed name is not in the output because input comes from a file.
    const ProgramRun ended = RunProgram("zipnote", {}, folder, withArchiver, "NO.LOG\n");
    EXPECT_EQ(ended.status, 2);
    EXPECT_EQ(ended.output, "\nEnter Input Logfile Name: \nEnter Input Logfile Name: \n");

    folder.Write("FOO.ZIP", ArchiveOf(1994));
    folder.Write("DOWNLOAD.LOG", "FOO.ZIP      1234 01-01-93 Fictional foo\r\n");
    // The name typed in small letters finds DOWNLOAD.LOG. The date printed is that of the
    // archive's entry, not the 01-01-93 of the log line.
    const ProgramRun treated = RunProgram("zipnote", {}, folder, withArchiver, "download.log\n");
    EXPECT_EQ(treated.status, 0);
    EXPECT_EQ(treated.output,
              "\nEnter Input Logfile Name: \nFOO.ZIP         03-15-94  Fictional foo\n");
}

}  // namespace
}  // namespace ziptools
