// quickdir when the file system refuses it or the program is killed. An entry is written in
// place with one write of its 114 bytes, so the file holds the old entry or the new one; a file
// that may not be written ends in the fatal error box with nothing written; a killed quickdir
// gives the terminal back as it found it.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "dirfile/directory.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/kit/kit.h"
#include "platform/pc/headless.h"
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

// quickdir in tmux, killed while the entry form is open. A shell runs it and then records the
// terminal's modes and quickdir's exit status.
class QuickdirKilledInTmux : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!pc::testing::TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
    }
    std::string WaitForFile(const std::string& name) {
        for (int i = 0; i < 100; ++i) {
            if (std::filesystem::exists(folder_ / name)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return folder_.Read(name);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    dos::testing::TempFolder folder_;
};

TEST_F(QuickdirKilledInTmux, SIGTERMAndSIGHUPGiveTheTerminalBackAndTheFileAsItWas) {
    std::string sample;
    ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/KESTRL.DIR", sample),
              0);
    const std::string quickdir = std::string(KESTREL_BIN_DIR) + "/quickdir";
    pc::testing::TmuxOptions options;
    options.folder = folder_.path();
    for (const auto& [signal, name] : {std::pair{SIGTERM, "TERM"}, {SIGHUP, "HUP"}}) {
        SCOPED_TRACE(name);
        std::filesystem::remove(folder_ / "after");
        folder_.Write("KESTRL.DIR", sample);
        pc::testing::TmuxSession session(
            quickdir + " KESTRL.DIR; status=$?; stty -a > modes; echo $status > after", options);
        ASSERT_TRUE(session.WaitFor("Kestrel 2.01 Directory Editor"));
        session.Send("Space");
        ASSERT_TRUE(session.WaitFor("Please select the Entry to edit"));
        session.Send("Enter");
        ASSERT_TRUE(session.WaitFor("Kybrd file"));
        session.Send("C-y X Y Z");
        const std::string pid = session.ProgramPid();
        ASSERT_FALSE(pid.empty());
        ASSERT_EQ(kill(std::stoi(pid), signal), 0);
        EXPECT_EQ(WaitForFile("after"), std::to_string(128 + signal) + "\n");
        const std::string modes = folder_.Read("modes");
        EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
        EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
        EXPECT_EQ(session.Format("#{alternate_on}"), "0");
        EXPECT_EQ(folder_.Read("KESTRL.DIR"), sample);
    }
}

}  // namespace
}  // namespace quickdir
