// The built programs, run as a user runs them: arguments, standard input and output, exit status.

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/dos/child.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/newest_key.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"
#include "ziptools/zip_reader.h"

namespace ziptools {
namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
};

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
    EXPECT_EQ(run.output, "\nTWO.ZIP   03-15-93\n\nONE.ZIP   03-15-92\n");
    EXPECT_EQ(testing::StampOf(folder / "one.zip").date, dos::PackDate(1992, 3, 15));
}

// An archive large enough that its blocks are read ahead on other threads: the newest entry
// lies near its end, behind an entry that needs the central directory, and the stamp is the
// one a walk without the readers finds.
TEST(ZipdateProgram, StampsALargeArchiveAsAWalkWithoutReadingAhead) {
    std::vector<testing::FixtureEntry> entries;
    for (int i = 0; i < 40000; ++i) {
        entries.push_back({.name = "BASE/MSG" + std::to_string(i) + ".TXT",
                           .data = std::string(150, static_cast<char>('a' + i % 26)),
                           .date = dos::PackDate(1990 + i % 10, 1 + i % 12, 1 + i % 28)});
    }
    entries[39000].descriptor = testing::Descriptor{};
    entries[39500].date = dos::PackDate(2004, 7, 9);
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("BIG.ZIP", testing::Archive(entries));
    ZipReader reader(ReadPlan{.readAheadFrom = ~std::uint64_t{0}});
    reader.OpenArchive(path);
    std::string newest(kNoEntryKey);
    reader.Walk([&] { newest = std::max(newest, KeyFromLine(reader.NextEntry())); });
    ASSERT_EQ(newest, "20040709143008");

    const ProgramRun run = RunProgram("zipdate", {"BIG.ZIP"}, folder, dos::MapEnvironment{});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "\nBIG.ZIP   07-09-04\n");
    EXPECT_EQ(testing::StampOf(path), PackKey(newest));
}

TEST(ZipdateProgram, EndsWithTheErrorNumberOfARuntimeError) {
    dos::testing::TempFolder folder;
    testing::MakeSocket(folder / "SOCKET.ZIP");
    const dos::MapEnvironment environment;
    EXPECT_EQ(RunProgram("zipdate", {}, folder, environment).status, 100);
}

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
    const ProgramRun ended = RunProgram("zipnote", {}, folder, withArchiver, "NO.LOG\n");
    EXPECT_EQ(ended.status, 2);
    EXPECT_EQ(ended.output, "\nEnter Input Logfile Name: \nEnter Input Logfile Name: \n");

    folder.Write("FOO.ZIP", ArchiveOf(1994));
    folder.Write("DOWNLOAD.LOG", "FOO.ZIP      1234 01-01-93 Fictional foo\r\n");
    const ProgramRun treated = RunProgram("zipnote", {}, folder, withArchiver, "download.log\n");
    EXPECT_EQ(treated.status, 0);
    EXPECT_EQ(treated.output,
              "\nEnter Input Logfile Name: \nFOO.ZIP         03-15-94  Fictional foo\n");
}

}  // namespace
}  // namespace ziptools
