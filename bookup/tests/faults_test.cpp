// bookup when the disk or the file system refuses it. Each fault ends with its message, the
// version-1 input is never lost (it stays under its own name, or under the backup name once the
// rename has been made, byte for byte), and nothing half-written is left behind.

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
#include "bookup/tests/version1_fixture.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"

namespace bookup {
namespace {

const std::string kBanner = "\n\n\nKESTRL 1.x to 2.x Dialing Directory Converter - Release 1.0\n\n";
const std::string kSyntax =
    " Syntax: bookup inputfile [outputfile]\n"
    "\n  NOTE: If an output file is not specified or the input and output files\n"
    "        have the same name, the input file will be renamed with a .$IR\n"
    "        extension.  The output file will inherit the name of the input file.\n"
    "\n        Example: bookup KESTRL.DIR\n\n"
    "        would result in an input file called KESTRL.$IR and an\n"
    "        output file called KESTRL.DIR.\n";
const std::string kNotConverted = "Error: Dialing directory could not be converted.\n";
const std::string kOutputNotOpened = "Error: Output file could not be opened.\n" + kSyntax;
const std::string kNotRenamed = "Error: Input file could not be renamed to KESTRL.$IR.\n";
const std::string kConverted = "\nDialing directory successfully converted!\n";
const std::string kRenamed = "\nInput file renamed to: KESTRL.$IR\n";

// Every file under `folder`, with its path from there, sorted.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.push_back(std::filesystem::relative(entry.path(), folder).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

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
    chmod(path.c_str(), std::filesystem::is_directory(path) ? 0555 : 0444);
}

// Gives the owner all rights back, so that the folder can be removed.
void MakeWritable(const std::string& folder) {
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::owner_all, std::filesystem::perm_options::add);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::permissions(entry.path(), perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
}

TEST(BookupFaults, EachFaultEndsWithItsMessageAndKeepsTheInput) {
    const auto readOnly = [](std::string name) {
        return [name](const dos::testing::TempFolder& folder) {
            if (!std::filesystem::exists(folder / name)) {
                folder.MakeFolder(name);
            }
            MakeReadOnly(folder / name);
        };
    };
    const FaultCase cases[] = {
        {"full disk, one name",
         "KESTRL.DIR",
         {},
         {"KESTRL.DIR"},
         kNotConverted,
         "KESTRL.$IR",
         {"KESTRL.$IR"},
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
         kOutputNotOpened,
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
         kOutputNotOpened,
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
         kOutputNotOpened,
         "KESTRL.DIR",
         {"KESTRL.DIR"}},
    };
    const std::string sample = testing::SampleDirectory().bytes();
    bool skipped = false;
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        folder.Write(c.input, sample);
        if (c.setUp) {
            c.setUp(folder);
        }
        const std::vector<std::string> before = FilesIn(folder.path());
        dos::testing::CapturedOutput printed;
        {
            dos::testing::InFolder inFolder(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(RunBookup(c.arguments, printed.stream()), 0);
        }
        EXPECT_EQ(printed.Text(), kBanner + c.printed);
        EXPECT_EQ(folder.Read(c.inputKeptAs), sample);
        EXPECT_EQ(FilesIn(folder.path()), c.files);
        if (std::count(before.begin(), before.end(), "NEW.DIR") != 0) {
            EXPECT_EQ(folder.Read("NEW.DIR"), "older output");
        }
        MakeWritable(folder.path());
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

}  // namespace
}  // namespace bookup
