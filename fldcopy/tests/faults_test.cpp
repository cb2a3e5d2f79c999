// fldcopy when the disk or the file system refuses it: each fault ends with its message on the
// error output and status 1, and the input is never changed. The files it cannot open are
// left as they were.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fldcopy/run.h"
#include "platform/console/testing/fake_console.h"
#include "platform/console/testing/manual_clock.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"

namespace fldcopy {
namespace {

// With its line end a line is over 70 bytes, so the 1000 lines used below pass 70,000 bytes, far
// beyond the 5000 given to the full disk case.
const std::string kInput =
    "Blue Heron BBS            2400    555-0142  01/02/1992 0042     12:30   NY\r\n";

std::string Lines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += kInput;
    }
    return lines;
}

// One fault and what it should print. An empty setUp prepares nothing, permissions marks the cases
// that rest on file modes, and disk has a value just for the full disk.
struct FaultCase {
    const char* fault;
    std::function<void(const dos::testing::TempFolder&)> setUp;
    std::string input;    // the input's name on the command line
    std::string output;   // the output's
    std::string message;  // after "\n\afldcopy can't "
    bool permissions = false;
    std::optional<std::uint64_t> disk{};
};

TEST(FldcopyFaults, EachFaultEndsWithItsMessageAndStatusOne) {
    // On Linux /proc/self/mem opens, but reading from its start fails because nothing is mapped at
    // address 0, so that case gets past the open and fails in the copy.
    const FaultCase cases[] = {
        {"full disk", {}, "in.txt", "out.csv", "write the OUTPUT file: out.csv", false, 5000},
        {"read-only output file",
         [](const auto& folder) { chmod(folder.Write("out.csv", "older").c_str(), 0444); },
         "in.txt", "out.csv", "open the OUTPUT file: out.csv", true},
        {"read-only folder of the output", dos::testing::SetMode("OUT", 0555), "in.txt",
         "OUT/new.csv", "open the OUTPUT file: OUT/new.csv", true},
        {"input that may not be read", dos::testing::SetMode("in.txt", 0200), "in.txt", "out.csv",
         "open the INPUT file: in.txt", true},
        {"input that is a folder", dos::testing::SetMode("FOLDER", 0755), "FOLDER", "out.csv",
         "open the INPUT file: FOLDER"},
        {"output that is a folder", dos::testing::SetMode("FOLDER", 0755), "in.txt", "FOLDER",
         "open the OUTPUT file: FOLDER"},
        {"input that fails to read",
         {},
         "/proc/self/mem",
         "out.csv",
         "read the INPUT file: /proc/self/mem"},
    };
    const std::string input = Lines(1000);
    bool skipped = false;
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        folder.Write("in.txt", input);
        // Runs after in.txt is written, because one case takes away the read permission of that
        // very file.
        if (c.setUp) {
            c.setUp(folder);
        }
        console::testing::FakeConsole console;
        console::testing::ManualClock clock;
        dos::MapEnvironment environment;
        {
            dos::testing::InFolder inFolder(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
            // A fault that cannot be set up here skips its own case, and the loop goes on with the
            // rest.
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(fldcopy::Run({"fldcopy", c.input, c.output}, {console, clock, environment}),
                      1);
        }
        EXPECT_EQ(console.errors(), "\n\afldcopy can't " + c.message + ".\n");
        // The case with mode 0200 left in.txt unreadable, so the mode is put back before the
        // contents are compared.
        chmod((folder / "in.txt").c_str(), 0644);
        EXPECT_EQ(folder.Read("in.txt"), input);
        // The cases without setUp fail during the copy, so their output is not checked. In the
        // others an out.csv may exist just where setUp wrote "older"; one created by a failed run
        // would not match.
        if (std::filesystem::exists(folder / "out.csv") && c.setUp) {
            EXPECT_EQ(folder.Read("out.csv"), "older");
        }
        // Gives back write permission, without which entries of OUT could not be removed. Where a
        // case has no OUT, chmod fails and its result is ignored.
        chmod(folder.path().c_str(), 0755);
        chmod((folder / "OUT").c_str(), 0755);
    }
    // The skip is reported after the loop, so the cases that could run have been checked by then.
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

}  // namespace
}  // namespace fldcopy
