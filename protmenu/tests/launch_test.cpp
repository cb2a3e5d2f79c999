#include "protmenu/launch.h"

#include <gtest/gtest.h>

#include "platform/dos/folders.h"
#include "platform/dos/testing/temp_folder.h"
#include "protmenu/tests/scripts.h"

namespace protmenu {
namespace {

using dos::testing::InFolder;
using dos::testing::TempFolder;
using testing::WriteRecorder;

class LaunchTest : public ::testing::Test {
  protected:
    std::string Marker() const { return folder_.Read("marker"); }

    TempFolder folder_;
    InFolder inStart_{folder_.path()};
    dos::MapEnvironment environment_;
};

TEST_F(LaunchTest, ADirectRunTakesTheProgramFromTheEntrysFolder) {
    WriteRecorder(folder_, "proto/zap.sh", folder_ / "marker");
    EnterFolder("PROTO", environment_);
    Launch({false, "ZAP.SH", " -r  file.zip\tnow"}, environment_);
    EXPECT_EQ(Marker(), "zap.sh in " + folder_ / "proto" + "\n[-r]\n[file.zip]\n[now]\n");
}

TEST_F(LaunchTest, ADirectRunDoesNotSearchThePath) {
    WriteRecorder(folder_, "bin/zap.sh", folder_ / "marker");
    environment_.Set("PATH", folder_ / "bin");
    Launch({false, "zap.sh", ""}, environment_);
    EXPECT_EQ(Marker(), "");
}

TEST_F(LaunchTest, TheInterpreterGetsTheTailAsTyped) {
    const std::string comspec = WriteRecorder(folder_, "comspec.sh", folder_ / "marker");
    environment_.Set("COMSPEC", comspec);
    Launch({true, "ZAP.SH", "/CZAP.SH a; b > c"}, environment_);
    EXPECT_EQ(Marker(), "comspec.sh in " + folder_.path() + "\n[-c]\n[ZAP.SH a; b > c]\n");
}

TEST_F(LaunchTest, AShellRunsTheTailThroughTheInterpreter) {
    environment_.Set("COMSPEC", "/bin/sh");
    Launch({true, "echo", "/Cecho hello > out.txt"}, environment_);
    EXPECT_EQ(folder_.Read("out.txt"), "hello\n");
}

TEST_F(LaunchTest, TheShellGetsNoArguments) {
    const std::string comspec = WriteRecorder(folder_, "comspec.sh", folder_ / "marker");
    environment_.Set("COMSPEC", comspec);
    LaunchShell(environment_);
    EXPECT_EQ(Marker(), "comspec.sh in " + folder_.path() + "\n");
}

TEST_F(LaunchTest, AProgramThatCannotStartIsPassedOver) {
    folder_.Write("plain.exe", "not a program");
    Launch({false, "MISSING.EXE", ""}, environment_);
    Launch({false, "PLAIN.EXE", ""}, environment_);
    Launch({false, "", ""}, environment_);
    environment_.Set("COMSPEC", folder_ / "no-such-interpreter");
    Launch({true, "X", "/CX "}, environment_);
    SUCCEED();
}

TEST_F(LaunchTest, EnterFolderFollowsDrivesAndLeavesBadNamesAlone) {
    const std::string drive = folder_.MakeFolder("drive-d");
    folder_.MakeFolder("drive-d/Xfer");
    folder_.MakeFolder("proto");
    environment_.Set("KESTREL_DRIVE_D", drive);
    struct Case {
        const char* directory;
        std::string expected;
    } const cases[] = {
        {"", folder_.path()},          {"proto", folder_ / "proto"}, {"D:", drive},
        {"d:\\XFER", drive + "/Xfer"}, {"Q:\\XFER", folder_.path()}, {"MISSING", folder_.path()},
    };
    for (const Case& c : cases) {
        dos::ChangeFolder(folder_.path());
        EnterFolder(c.directory, environment_);
        EXPECT_EQ(dos::CurrentFolder(), c.expected) << c.directory;
    }
}

}  // namespace
}  // namespace protmenu
