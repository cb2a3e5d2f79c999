// acswap when the disk or the file system refuses it. Each fault ends with its message and the
// failure summary; the old file is never changed; a new file that was begun leaves nothing
// behind, and a file of the new file's name is as it was.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "acswap/acswap.h"
#include "acswap/args.h"
#include "acswap/process.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"

namespace acswap {
namespace {

const std::string kFailed = "Original file ok, no new file created!";

// A version-1 directory of patterned bytes.
std::string OldDirectory() {
    std::string bytes(dirfile::kDirectoryV1Size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i % 251);
    }
    return bytes;
}

struct FaultCase {
    const char* fault;
    std::function<void(const dos::testing::TempFolder&)> setUp;  // makes the fault
    std::string newFile;
    std::string printed;
    std::vector<std::string> files;  // every file there is afterwards
    bool permissions = false;
    std::optional<std::uint64_t> disk{};
};

TEST(AcswapFaults, EachFaultEndsWithItsMessageAndLeavesTheFilesAsTheyWere) {
    const FaultCase cases[] = {
        {"full disk, the new file replacing an older one",
         [](const auto& folder) { folder.Write("NEW.DIR", "an older copy"); },
         "NEW",
         "Bad write of entry 15\n" + kFailed,
         {"NEW.DIR", "OLD.DIR"},
         false,
         1300},
        {"read-only new file",
         [](const auto& folder) { chmod(folder.Write("NEW.DIR", "an older copy").c_str(), 0444); },
         "NEW",
         "Open failure for new file 'NEW.DIR'\n" + kFailed,
         {"NEW.DIR", "OLD.DIR"},
         true},
        {"read-only folder of the new file",
         dos::testing::SetMode("OUT", 0555),
         "OUT/NEW",
         "Open failure for new file 'OUT/NEW.DIR'\n" + kFailed,
         {"OLD.DIR"},
         true},
        {"read-only current folder",
         dos::testing::SetMode(".", 0555),
         "NEW",
         "Open failure for new file 'NEW.DIR'\n" + kFailed,
         {"OLD.DIR"},
         true},
        {"old file that may not be read",
         dos::testing::SetMode("OLD.DIR", 0200),
         "NEW",
         "Open failure for old file 'OLD.DIR'\n" + kFailed,
         {"OLD.DIR"},
         true},
        {"missing folder of the new file",
         {},
         "GONE/NEW",
         "Open failure for new file 'GONE/NEW.DIR'\n" + kFailed,
         {"OLD.DIR"}},
    };
    const std::string old = OldDirectory();
    bool skipped = false;
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        folder.Write("OLD.DIR", old);
        if (c.setUp) {
            c.setUp(folder);
        }
        const bool hadNew = std::filesystem::exists(folder / "NEW.DIR");
        dos::testing::CapturedOutput printed;
        {
            dos::testing::InFolder inFolder(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(run({"OLD", c.newFile, "1-212", "1-718"}, printed.stream()), 1);
        }
        EXPECT_EQ(printed.Text(), c.printed);
        folder.GiveRightsBack();
        EXPECT_EQ(folder.Read("OLD.DIR"), old);
        EXPECT_EQ(folder.Files(), c.files);
        if (hadNew && std::filesystem::exists(folder / "NEW.DIR")) {
            EXPECT_EQ(folder.Read("NEW.DIR"), "an older copy");
        }
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

// The old file is looked for before anything is opened; one that is gone by the time it is
// opened fails the open, and no new file is made.
TEST(AcswapFaults, AnOldFileThatVanishesAfterTheCheckFailsItsOpen) {
    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder(folder.path());
    folder.Write("OLD.DIR", OldDirectory());
    dos::testing::CapturedOutput printed;
    arguments args;
    ASSERT_EQ(get_args({"OLD", "NEW", "1-212", "1-718"}, args, printed.stream()), 0);
    std::filesystem::remove(folder / "OLD.DIR");
    EXPECT_EQ(process(args, printed.stream()), -1);
    EXPECT_EQ(printed.Text(), "Open failure for old file 'OLD.DIR'\n");
    EXPECT_TRUE(folder.Files().empty());
}

}  // namespace
}  // namespace acswap
