// quickdir when the file system refuses it or the program is killed. An entry is written in
// place with one write of its 114 bytes, so the file holds the old entry or the new one; a file
// that may not be written ends in the fatal error box with nothing written; a killed quickdir
// gives the terminal back as it found it.

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "dirfile/directory.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/kit/kit.h"
#include "platform/pc/headless.h"
#include "platform/pc/testing/killed_in_tmux.h"
#include "platform/pc/testing/tmux_session.h"
#include "quickdir/p_load.h"
#include "quickdir/p_write.h"
#include "quickdir/tests/fixture.h"

namespace quickdir {
namespace {

TEST(QuickdirFaults, AFileThatMayNotBeWrittenIsFatalAndAReadOnlyFolderIsNoHindrance) {
    const std::string before = testing::PatternBytes(dirfile::kDirectorySize);
    FormBuffer buffer;
    SelectedCodes codes;
    FillForm(testing::FullEntry(), buffer, codes);
    const dirfile::EntryBytes entry = dirfile::EncodeEntry(BuildEntry(buffer, codes));
    std::string written = before;
    std::memcpy(written.data() + dirfile::EntryOffset(7), entry.data(), entry.size());
    const struct {
        const char* fault;
        bool readOnlyFile;
        bool fatal;
    } cases[] = {
        {"read-only file", true, true},
        {"read-only folder", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        const std::string path = folder.Write("KESTRL.DIR", before);
        chmod(c.readOnlyFile ? path.c_str() : folder.path().c_str(), c.readOnlyFile ? 0444 : 0555);
        pc::Headless pc;
        kit::Kit kit(pc.devices());
        std::optional<Fatal> fatal;
        {
            dos::testing::OrdinaryUser user(folder.path());
            if (!user.ready()) {
                GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
            }
            fatal = PWriteEntry(kit, path, 7, buffer, codes);
        }
        EXPECT_EQ(fatal.has_value(), c.fatal);
        if (fatal) {
            EXPECT_EQ(*fatal, (Fatal{"Error opening Directory file", "p-write", 32}));
        }
        EXPECT_EQ(folder.Read("KESTRL.DIR"), c.fatal ? before : written);
        chmod(folder.path().c_str(), 0755);
    }
}

// quickdir in tmux, killed while the entry form is open.
TEST(QuickdirKilledInTmux, SIGTERMAndSIGHUPGiveTheTerminalBackAndTheFileAsItWas) {
    if (!pc::testing::TmuxSession::Available()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    std::string sample;
    ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/KESTRL.DIR", sample),
              0);
    dos::testing::TempFolder folder;
    pc::testing::ExpectKillsGiveTheTerminalBackAndKeepTheFile(
        std::string(KESTREL_BIN_DIR) + "/quickdir KESTRL.DIR", folder.path(), "KESTRL.DIR", sample,
        {{"Kestrel 2.01 Directory Editor", "Space"},
         {"Please select the Entry to edit", "Enter"},
         {"Kybrd file", "C-y X Y Z"}});
}

}  // namespace
}  // namespace quickdir
