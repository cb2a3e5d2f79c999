// zipdate and zipnote when the file system refuses them. A fault they do not handle ends the
// program with "Runtime error N at LOCATION." and status N; archives treated before it keep
// their new stamps, the others their old ones, and no archive's bytes are ever changed by the
// programs themselves (only the archiver writes into an archive).

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/names.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"
#include "ziptools/zipdate.h"
#include "ziptools/zipnote.h"

namespace ziptools {
namespace {

using testing::StampOf;

constexpr dos::PackedDateTime kOld{dos::PackDate(1990, 1, 1), dos::PackTime(12, 0, 0)};

std::string ArchiveDated(int year) {
    return testing::Archive({{.name = "A.TXT", .date = dos::PackDate(year, 3, 15)}});
}

// Three archives, A (1992), B (1993) and C (1994), all stamped 1 January 1990.
void WriteArchives(const dos::testing::TempFolder& folder) {
    for (const auto& [name, year] : {std::pair{"A.ZIP", 1992}, {"B.ZIP", 1993}, {"C.ZIP", 1994}}) {
        testing::SetStampOf(folder.Write(name, ArchiveDated(year)), kOld);
    }
}

struct ZipdateFault {
    const char* fault;
    std::function<void(const dos::testing::TempFolder&)> setUp;  // spoils B.ZIP
    std::string printed;
    std::string error;
    int status;
    bool permissions = false;
};

TEST(ZipdateFaults, AnArchiveThatCannotBeReadEndsTheRunAfterThoseBeforeIt) {
    const ZipdateFault cases[] = {
        {"archive that may not be read",
         [](const auto& folder) { chmod((folder / "B.ZIP").c_str(), 0200); },
         "\nA.ZIP   03-15-92\n", "Runtime error 5 at StampNewest.\n", 5, true},
        {"archive that fails to read",
         [](const auto& folder) {
             std::filesystem::remove(folder / "B.ZIP");
             std::filesystem::create_symlink("/proc/self/mem", folder / "B.ZIP");
         },
         "\nA.ZIP   03-15-92\n", "Runtime error 100 at ReadHeader.\n", 100},
        {"read-only archive: stamped all the same",
         [](const auto& folder) { chmod((folder / "B.ZIP").c_str(), 0444); },
         "\nA.ZIP   03-15-92\n\nB.ZIP   03-15-93\n\nC.ZIP   03-15-94\n", "", 0, true},
    };
    bool skipped = false;
    for (const ZipdateFault& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        WriteArchives(folder);
        c.setUp(folder);
        std::ostringstream out;
        std::ostringstream err;
        {
            dos::testing::InFolder inside(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions);
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(RunZipdate({"*.ZIP"}, out, err), c.status);
        }
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(err.str(), c.error);
        EXPECT_EQ(StampOf(folder / "A.ZIP"),
                  (dos::PackedDateTime{dos::PackDate(1992, 3, 15), dos::PackTime(14, 30, 8)}));
        EXPECT_EQ(StampOf(folder / "C.ZIP") == kOld, c.status != 0);
        EXPECT_EQ(folder.Read("C.ZIP"), ArchiveDated(1994));
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

// An archive that the user may read but does not own cannot be given a stamp; that is not
// reported, and the run goes on. Only root can make such a file for the test.
TEST(ZipdateFaults, AnArchiveOfAnotherOwnerKeepsItsStampSilently) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs a file of another owner";
    }
    dos::testing::TempFolder mine;
    dos::testing::TempFolder theirs;
    testing::SetStampOf(theirs.Write("THEIRS.ZIP", ArchiveDated(1993)), kOld);
    chmod(theirs.path().c_str(), 0755);
    const std::string named = theirs / "THEIRS.ZIP";
    std::ostringstream out;
    std::ostringstream err;
    {
        dos::testing::InFolder inside(mine.path());
        dos::testing::OrdinaryUser user(mine.path());
        if (!user.ready()) {
            GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
        }
        EXPECT_EQ(RunZipdate({named}, out, err), 0);
    }
    EXPECT_EQ(out.str(), "\n" + dos::UpperCase(named) + "   03-15-93\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(StampOf(named), kOld);
}

struct ZipnoteFault {
    const char* fault;
    std::function<void(const dos::testing::TempFolder&)> setUp;
    std::string log;  // the log's name on the command line
    std::string printed;
    std::string error;
    int status;
    bool permissions = false;
    std::optional<std::uint64_t> disk{};
};

TEST(ZipnoteFaults, EachFaultEndsWithARuntimeErrorAndTheArchiveAsItWas) {
    const std::string description = "A description long enough to fill a small disk";
    const std::string line = "FOO.ZIP      1234 01-01-93 " + description;
    const std::string result = "\nFOO.ZIP         03-15-92  " + description + "\n";
    const ZipnoteFault cases[] = {
        // The comment goes through a pipe and needs neither room nor rights on the disk.
        {"full disk", {}, "LOG", result, "", 0, false, 20},
        {"read-only current folder", dos::testing::SetMode(".", 0555), "LOG", result, "", 0, true},
        {"read-only comment file of old",
         [](const auto& folder) { chmod(folder.Write("#comment.###", "old\r\n").c_str(), 0444); },
         "LOG", result, "", 0, true},
        {"log that may not be read", dos::testing::SetMode("LOG", 0200), "LOG", "",
         "Runtime error 5 at OpenLog.\n", 5, true},
        {"log that fails to read",
         {},
         "/proc/self/mem",
         "",
         "Runtime error 100 at ReadLog.\n",
         100},
        {"archive that may not be read", dos::testing::SetMode("FOO.ZIP", 0200), "LOG", "",
         "Runtime error 5 at StampNewest.\n", 5, true},
        {"archiver that fails", [](const auto& folder) { folder.Write("STANDIN_EXIT", "3"); },
         "LOG", "DosError = 0EXEC exit code = 3\n" + result, "", 0},
    };
    const std::string archive = testing::Archive({{.name = "NEWEST.TXT",
                                                   .date = dos::PackDate(1992, 3, 15),
                                                   .time = dos::PackTime(9, 0, 0)}});
    bool skipped = false;
    for (const ZipnoteFault& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        dos::testing::TempFolder bin;
        // A stand-in for the archiver that only reads the comment and exits as it is told.
        chmod(
            bin.Write("PKZIP.EXE",
                      "#!/bin/sh\ncat >/dev/null\nexit $(cat STANDIN_EXIT 2>/dev/null || echo 0)\n")
                .c_str(),
            0755);
        chmod(bin.path().c_str(), 0755);
        folder.Write("FOO.ZIP", archive);
        folder.Write("LOG", line + "\r\n");
        if (c.setUp) {
            c.setUp(folder);
        }
        dos::MapEnvironment environment{{"PATH", bin.path() + ":/usr/bin:/bin"}};
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        {
            dos::testing::InFolder inside(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(RunZipnote({c.log}, in, out, err, environment), c.status);
        }
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(err.str(), c.error);
        chmod((folder / "FOO.ZIP").c_str(), 0644);
        EXPECT_EQ(folder.Read("FOO.ZIP"), archive);
        chmod(folder.path().c_str(), 0755);
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

}  // namespace
}  // namespace ziptools
