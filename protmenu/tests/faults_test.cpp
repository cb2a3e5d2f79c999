// protmenu when its menu file cannot be read: a file that may not be read, that fails to read
// or that is a folder holds no records, so the menu is empty, no entry runs, and q still quits.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"
#include "protmenu/menu_file.h"
#include "protmenu/protocol_menu.h"
#include "protmenu/tests/records.h"
#include "protmenu/tests/scripts.h"

namespace protmenu {
namespace {

TEST(ProtmenuFaults, AMenuFileThatCannotBeReadHoldsNoEntries) {
    const struct {
        const char* fault;
        // Spoils a menu file that the loop has already written with a good entry, so an empty menu
        // comes from the fault and not from the content.
        std::function<void(const dos::testing::TempFolder&)> spoil;
        // Set for the row that relies on file permissions and handed to FaultConditions, whose
        // ready() decides whether the case is run.
        bool permissions = false;
    } cases[] = {
        {"may not be read",
         [](const auto& folder) { chmod((folder / kMenuFileName).c_str(), 0200); }, true},
        {"fails to read",
         [](const auto& folder) {
             // The name must be free first, since create_symlink throws on an existing one. The
             // link can be opened, but reading /proc/self/mem from its start fails because no
             // memory is mapped at address 0.
             std::filesystem::remove(folder / kMenuFileName);
             std::filesystem::create_symlink("/proc/self/mem", folder / kMenuFileName);
         }},
        {"is a folder",
         [](const auto& folder) {
             std::filesystem::remove(folder / kMenuFileName);
             folder.MakeFolder(kMenuFileName);
         }},
    };
    bool skipped = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        const std::string marker = folder / "marker";
        testing::WriteRecorder(folder, "PROG.EXE", marker);
        folder.Write(kMenuFileName,
                     testing::Bytes({testing::Entry('a', "Anything"), testing::EndOfList()}));
        c.spoil(folder);
        pc::Headless pc;
        pc.keyboard.Type("a");
        // Queued between the two keys, so it sees the notice that a brings up before q is read.
        pc.keyboard.Then([&] {
            EXPECT_EQ(pc.screen.Row(11).substr(29, 20), "Invalid key pressed!") << pc.Dump();
        });
        pc.keyboard.Type("q");
        dos::MapEnvironment environment;
        std::ostringstream terminal;
        {
            dos::testing::InFolder inside(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions);
            if (!fault.ready()) {
                skipped = true;
                // Gives up this case alone; the rows after it still run.
                continue;
            }
            EXPECT_EQ(RunProtocolMenu(pc.devices(), environment, terminal), 0);
        }
        // The recorder creates the marker when it runs, so a missing file means that no program
        // was started.
        EXPECT_FALSE(std::filesystem::exists(marker));
    }
    // The skip waits until here because GTEST_SKIP returns from the test and would cut off the
    // remaining cases.
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

}  // namespace
}  // namespace protmenu
