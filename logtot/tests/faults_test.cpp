// logtot when the disk or the file system refuses it, in the setup (LOGTOT.CFG) and in an
// analysis run (the configuration, the call log, the report file). Each fault ends the run with
// the message of the fault and its classic error number; a file that was there before keeps
// its contents, and the closing lines are not shown.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logtot/run.h"
#include "logtot/tests/test_support.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"

namespace logtot {
namespace {

using testing::Record;

// One fault and what the run must do under it. setUp runs first, then `permissions` and `disk` go
// to FaultConditions; `permissions` is set where file modes make the fault, for those do not hold
// back root.
struct FaultCase {
    const char* fault;
    std::function<void(const dos::testing::TempFolder&)> setUp;  // the files and the fault
    std::vector<std::string> arguments;
    std::vector<std::string> lines;  // typed at the prompts
    std::string message;
    int status;
    std::vector<std::pair<std::string, std::string>> unchanged;  // files and their contents
    bool permissions = false;
    std::optional<std::uint64_t> disk{};
};

// Both old texts differ from what the run would write, so a file that was rewritten shows.
constexpr const char* kOldConfiguration = "old.fon\r\n1\r\nN/A\r\n";
constexpr const char* kOldReport = "an older report";

std::string Log() {
    return Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30") + "\r\n";
}

// A name that is not there yet becomes a folder. With 0555 a folder can still be searched and
// listed but takes no new files, so whatever belongs in it must be written before this call.
void ReadOnly(const dos::testing::TempFolder& folder, const std::string& name) {
    if (!std::filesystem::exists(folder / name)) {
        folder.MakeFolder(name);
    }
    chmod((folder / name).c_str(), std::filesystem::is_directory(folder / name) ? 0555 : 0444);
}

// Configuration and log are whole, so the fault that a case adds to them is the first that the run
// meets.
void WithFileReport(const dos::testing::TempFolder& folder, const std::string& report) {
    folder.Write("LOGTOT.CFG", "kestrl.fon\r\n2\r\n" + report + "\r\n");
    folder.Write("KESTRL.FON", Log());
}

TEST(LogtotFaults, EachFaultEndsTheRunWithItsMessage) {
    const std::vector<std::string> setup = {"logtot", "/SETUP"};
    const std::vector<std::string> analysis = {"logtot"};
    // Two lines are enough for the setup to get to its writing: if it asked for a third, the run
    // would end with 62 for want of input, not with the fault under test.
    const std::vector<std::string> answers = {"kestrl.fon", "1"};
    // An existing file that refuses writing gives 75, but a folder that refuses a new file gives
    // 70. /proc/self/mem can be opened but not read from its start, as no memory is mapped at
    // address 0, so that the fault comes from the read and not from the opening.
    const FaultCase cases[] = {
        {"setup, full disk",
         [](const auto& folder) { folder.Write("LOGTOT.CFG", kOldConfiguration); },
         setup,
         answers,
         "Disk full",
         61,
         {{"LOGTOT.CFG", kOldConfiguration}},
         false,
         10},
        {"setup, read-only LOGTOT.CFG",
         [](const auto& folder) {
             folder.Write("LOGTOT.CFG", kOldConfiguration);
             ReadOnly(folder, "LOGTOT.CFG");
         },
         setup,
         answers,
         "Path/File access error",
         75,
         {{"LOGTOT.CFG", kOldConfiguration}},
         true},
        {"setup, read-only folder",
         [](const auto& folder) { ReadOnly(folder, "."); },
         setup,
         answers,
         "Permission denied",
         70,
         {},
         true},
        {"analysis, LOGTOT.CFG that may not be read",
         [](const auto& folder) {
             folder.Write("LOGTOT.CFG", kOldConfiguration);
             // Mode 0200 leaves writing only, so opening the file to read fails though it is
             // there.
             chmod((folder / "LOGTOT.CFG").c_str(), 0200);
         },
         analysis,
         {},
         "Permission denied",
         70,
         {},
         true},
        {"analysis, log that may not be read",
         [](const auto& folder) {
             WithFileReport(folder, "report.txt");
             chmod((folder / "KESTRL.FON").c_str(), 0200);
         },
         analysis,
         {""},
         "Permission denied",
         70,
         {},
         true},
        {"analysis, log that fails to read",
         [](const auto& folder) { folder.Write("LOGTOT.CFG", "/proc/self/mem\r\n1\r\nN/A\r\n"); },
         analysis,
         {""},
         "Device I/O error",
         57,
         {}},
        {"analysis, full disk for the report",
         [](const auto& folder) {
             WithFileReport(folder, "report.txt");
             folder.Write("report.txt", kOldReport);
         },
         analysis,
         {""},
         "Disk full",
         61,
         {{"report.txt", kOldReport}},
         false,
         100},
        {"analysis, read-only report file",
         [](const auto& folder) {
             WithFileReport(folder, "report.txt");
             folder.Write("report.txt", kOldReport);
             ReadOnly(folder, "report.txt");
         },
         analysis,
         {""},
         "Path/File access error",
         75,
         {{"report.txt", kOldReport}},
         true},
        {"analysis, read-only folder for the report",
         [](const auto& folder) {
             WithFileReport(folder, "out\\report.txt");
             // The report does not exist yet, so making it needs write permission on the folder,
             // which this takes away.
             ReadOnly(folder, "OUT");
         },
         analysis,
         {""},
         "Permission denied",
         70,
         {},
         true},
        {"analysis, report that is a folder",
         [](const auto& folder) {
             WithFileReport(folder, "report.txt");
             // The folder is what report.txt leads to, since names match in either case.
             folder.MakeFolder("REPORT.TXT");
         },
         analysis,
         {""},
         "Path/File access error",
         75,
         {}},
    };
    bool skipped = false;
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        testing::RunFixture f;
        c.setUp(f.folder);
        for (const std::string& line : c.lines) {
            f.console.QueueLine(line);
        }
        {
            // The fault holds only within this block, around the run, so that the checks below
            // read the files under ordinary conditions.
            dos::testing::FaultConditions fault(f.folder.path(), c.permissions, c.disk);
            // Where the conditions cannot be had, the case is passed over and the others still
            // run; the skip at the end makes that known.
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(logtot::Run(c.arguments, f.services()), c.status);
        }
        EXPECT_EQ(f.console.errors(), c.message + "\n");
        EXPECT_EQ(f.console.output().find("Setup Complete!"), std::string::npos);
        EXPECT_EQ(f.console.output().find("Thank you"), std::string::npos);
        for (const auto& [name, contents] : c.unchanged) {
            EXPECT_EQ(f.folder.Read(name), contents) << name;
        }
        // One case takes write permission from the folder itself; without it the files inside
        // could not be removed.
        chmod(f.folder.path().c_str(), 0755);
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

}  // namespace
}  // namespace logtot
