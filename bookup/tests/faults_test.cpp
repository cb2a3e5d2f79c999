// bookup when the disk or the file system refuses it. Each fault ends with its message, the
// version-1 input is never lost (it stays under its own name, or goes back to it after a
// failure, byte for byte), and nothing half-written is left behind.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bookup/bookup.h"
#include "bookup/tests/printed_texts.h"
#include "bookup/tests/version1_fixture.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"

namespace bookup {
namespace {

using testing::kBanner;
using testing::kConverted;
using testing::kNotConverted;
using testing::kNotRenamed;
using testing::kOutputNotOpened;
using testing::kRenamed;
using testing::kSyntax;

// The cases fill this by position, so a new member belongs at the end with a default, or each case
// has to change.
struct FaultCase {
    const char* fault;
    std::string input;                                           // where the version-1 file is
    std::function<void(const dos::testing::TempFolder&)> setUp;  // makes the fault
    std::vector<std::string> arguments;
    std::string printed;                  // after the banner
    std::string inputKeptAs;              // where the input's bytes are afterwards
    std::vector<std::string> files;       // every file there is afterwards
    bool permissions = false;             // a fault of file permissions
    std::optional<std::uint64_t> disk{};  // the most a file may grow to during the run
};

void MakeReadOnly(const std::string& path) {
    // A folder keeps its search bits (0555), so the files in it can still be found and read, but
    // none can be added, renamed or removed.
    chmod(path.c_str(), std::filesystem::is_directory(path) ? 0555 : 0444);
}

TEST(BookupFaults, EachFaultEndsWithItsMessageAndKeepsTheInput) {
    // Builds a setUp step for one name. The inner lambda copies `name`, because it runs long after
    // the outer call has returned. A name that does not exist yet becomes a folder, as OUT does;
    // "." is the temporary folder itself.
    const auto readOnly = [](std::string name) {
        return [name](const dos::testing::TempFolder& folder) {
            if (!std::filesystem::exists(folder / name)) {
                folder.MakeFolder(name);
            }
            MakeReadOnly(folder / name);
        };
    };
    // The limit of 1000 fails early in the output and 23049 at its last byte, since a whole file
    // has 23050. In the first case the input has already been renamed when the write fails, so the
    // rename must be undone. A rename needs write permission on the folders and not on the file,
    // which is why a read-only input is converted as usual while a read-only folder on either side
    // stops it.
    const FaultCase cases[] = {
        {"full disk, one name: the input goes back under its name",
         "KESTRL.DIR",
         {},
         {"KESTRL.DIR"},
         kNotConverted,
         "KESTRL.DIR",
         {"KESTRL.DIR"},
         false,
         1000},
        {"full disk at the last byte",
         "KESTRL.DIR",
         {},
         {"KESTRL.DIR", "NEW.DIR"},
         kNotConverted,
         "KESTRL.DIR",
         {"KESTRL.DIR"},
         false,
         23049},
        {"read-only output file",
         "KESTRL.DIR",
         [](const auto& folder) { MakeReadOnly(folder.Write("NEW.DIR", "older output")); },
         {"KESTRL.DIR", "NEW.DIR"},
         kOutputNotOpened + kSyntax,
         "KESTRL.DIR",
         {"KESTRL.DIR", "NEW.DIR"},
         true},
        {"read-only current folder, one name",
         "KESTRL.DIR",
         readOnly("."),
         {"KESTRL.DIR"},
         kNotRenamed,
         "KESTRL.DIR",
         {"KESTRL.DIR"},
         true},
        {"read-only folder of the input, one name",
         "TERM/KESTRL.DIR",
         readOnly("TERM"),
         {"TERM/KESTRL.DIR"},
         kNotRenamed,
         "TERM/KESTRL.DIR",
         {"TERM/KESTRL.DIR"},
         true},
        {"read-only folder of the output",
         "KESTRL.DIR",
         readOnly("OUT"),
         {"KESTRL.DIR", "OUT/NEW.DIR"},
         kOutputNotOpened + kSyntax,
         "KESTRL.DIR",
         {"KESTRL.DIR"},
         true},
        {"read-only input, one name",
         "KESTRL.DIR",
         readOnly("KESTRL.DIR"),
         {"KESTRL.DIR"},
         kRenamed + kConverted,
         "KESTRL.$IR",
         {"KESTRL.$IR", "KESTRL.DIR"},
         true},
        {"missing folder of the output",
         "KESTRL.DIR",
         {},
         {"KESTRL.DIR", "GONE/KESTRL.DIR"},
         kOutputNotOpened + kSyntax,
         "KESTRL.DIR",
         {"KESTRL.DIR"}},
    };
    const std::string sample = testing::SampleDirectory().bytes();
    // Remembered instead of skipping at once, so that the cases which can run here still do.
    bool skipped = false;
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        folder.Write(c.input, sample);
        // A case without a step holds an empty function, and calling that would throw.
        if (c.setUp) {
            c.setUp(folder);
        }
        // Taken after setUp, so it shows whether the case began with an older NEW.DIR.
        const std::vector<std::string> before = folder.Files();
        dos::testing::CapturedOutput printed;
        {
            // The block ends the fault and leaves the folder before the results are read, so the
            // checks themselves do not run under the fault.
            dos::testing::InFolder inFolder(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
            // The conditions cannot be had everywhere; the case is then passed over, not failed.
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(RunBookup(c.arguments, printed.stream()), 0);
        }
        EXPECT_EQ(printed.Text(), kBanner + c.printed);
        EXPECT_EQ(folder.Read(c.inputKeptAs), sample);
        // Comparing the whole list also catches a leftover partial output or temporary file under
        // any name.
        EXPECT_EQ(folder.Files(), c.files);
        if (std::count(before.begin(), before.end(), "NEW.DIR") != 0) {
            // A refused output must keep its old content, not just its name.
            EXPECT_EQ(folder.Read("NEW.DIR"), "older output");
        }
        // A read-only folder would not let its files be removed when the temporary folder is
        // cleared.
        folder.GiveRightsBack();
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

}  // namespace
}  // namespace bookup
