/*
 * Starts real recorder scripts through the launch functions and compares what they leave in a
 * marker file. A recorder adds a line with its own name and the folder it ran in, then one
 * bracketed line for each argument, so one text shows which program ran, where, and how its tail
 * was split. Tests that use an entry's folder call EnterFolder before Launch, because the program
 * is looked for in the current folder. The first field given to Launch chooses between a direct
 * run (false) and one through COMSPEC (true).
 */
#include "protmenu/launch.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    // Reads as an empty text when no recorder has run, which is how a test checks that nothing was
    // started.
    std::string Marker() const { return folder_.Read("marker"); }

    TempFolder folder_;
    // Declared after folder_ because members are built in order: the path must exist before it is
    // entered, and this object is destroyed before the folder is.
    InFolder inStart_{folder_.path()};
    dos::MapEnvironment environment_;
};

TEST_F(LaunchTest, ADirectRunTakesTheProgramFromTheEntrysFolder) {
    WriteRecorder(folder_, "proto/zap.sh", folder_ / "marker");
    EnterFolder("PROTO", environment_);
    // The leading blank, the double blank and the tab all count as separators and give no empty
    // arguments. ZAP.SH finds zap.sh, so letter case does not matter.
    Launch({false, "ZAP.SH", " -r  file.zip\tnow"}, environment_);
    EXPECT_EQ(Marker(), "zap.sh in " + folder_ / "proto" + "\n[-r]\n[file.zip]\n[now]\n");
}

TEST_F(LaunchTest, ADirectRunDoesNotSearchThePath) {
    WriteRecorder(folder_, "bin/zap.sh", folder_ / "marker");
    environment_.Set("PATH", folder_ / "bin");
    Launch({false, "zap.sh", ""}, environment_);
    EXPECT_EQ(Marker(), "");
}

TEST_F(LaunchTest, ADirectRunSplitsTheTailAsDosProgramsDid) {
    WriteRecorder(folder_, "zap.sh", folder_ / "marker");
    Launch({false, "zap.sh", R"("two words" "C:\DL\\" a\"b "")"}, environment_);
    EXPECT_EQ(Marker(), "zap.sh in " + folder_.path() + "\n[two words]\n[C:\\DL\\]\n[a\"b]\n[]\n");
}

// The interpreter is handed the program found as a direct run finds it, quoted, and the tail
// as the entry gives it: the tail is for the shell.
TEST_F(LaunchTest, TheInterpreterGetsTheProgramFoundAndQuotedAndTheTailAsTyped) {
    // The interpreter is itself a recorder, so the marker shows the command line it was handed,
    // and the program named there is not run.
    const std::string comspec = WriteRecorder(folder_, "comspec.sh", folder_ / "marker");
    const std::string program = WriteRecorder(folder_, "proto/Zap.sh", folder_ / "marker");
    environment_.Set("COMSPEC", comspec);
    EnterFolder("PROTO", environment_);
    Launch({true, "ZAP.SH", "a; b > c"}, environment_);
    EXPECT_EQ(Marker(),
              "comspec.sh in " + folder_ / "proto" + "\n[-c]\n['" + program + "' a; b > c]\n");
}

TEST_F(LaunchTest, TheInterpreterFindsTheProgramInTheFolderThenOnThePathInAnyCase) {
    environment_.Set("COMSPEC", "/bin/sh");
    environment_.Set("PATH", folder_ / "bin" + ":/usr/bin:/bin");
    WriteRecorder(folder_, "proto/args.sh", folder_ / "marker");
    WriteRecorder(folder_, "bin/dsz.com", folder_ / "marker");
    EnterFolder("PROTO", environment_);
    Launch({true, "ARGS.SH", "one 'two three'"}, environment_);
    // DSZ.COM is not in proto, so the search goes on to PATH and finds bin/dsz.com, which still
    // runs in proto. The pattern *.zip matches no file there, and the shell then passes it on
    // unchanged.
    Launch({true, "DSZ.COM", "sz *.zip"}, environment_);
    EXPECT_EQ(Marker(), "args.sh in " + folder_ / "proto" + "\n[one]\n[two three]\n" +
                            "dsz.com in " + folder_ / "proto" + "\n[sz]\n[*.zip]\n");
}

TEST_F(LaunchTest, AProgramFieldWithShellCharactersNamesOneProgramAndRunsNothingElse) {
    environment_.Set("COMSPEC", "/bin/sh");
    for (const char* program : {"x;touch P1", "$(touch P2)", "`touch P3`", "x\ntouch P4",
                                "x' ; touch 'P5", "x|touch P6", "x&&touch P7"}) {
        // Each name would create its own P file in the current folder if the shell took part of it
        // as a command. The fifth contains single quotes, which would end a plain quoted string
        // early unless they are escaped.
        Launch({true, program, ""}, environment_);
    }
    for (const char* made : {"P1", "P2", "P3", "P4", "P5", "P6", "P7"}) {
        EXPECT_FALSE(std::filesystem::exists(folder_ / made)) << made;
    }
}

TEST_F(LaunchTest, ANameThatIsNoFileGoesToTheInterpreterAsTyped) {
    environment_.Set("COMSPEC", "/bin/sh");
    // The shell has export built in, so no file is found under that name and the line goes over as
    // typed. The semicolon, the variable and the redirection in the tail are then the shell's
    // work.
    Launch({true, "export", "GREETING=hello; echo $GREETING > out.txt"}, environment_);
    EXPECT_EQ(folder_.Read("out.txt"), "hello\n");
}

TEST_F(LaunchTest, TheShellGetsNoArguments) {
    const std::string comspec = WriteRecorder(folder_, "comspec.sh", folder_ / "marker");
    environment_.Set("COMSPEC", comspec);
    LaunchShell(environment_);
    // No bracketed line follows, so the interpreter was started without a single argument.
    EXPECT_EQ(Marker(), "comspec.sh in " + folder_.path() + "\n");
}

// Covers a missing file, a file that is no program, an empty name and a missing interpreter. The
// test passes when Launch returns from all four.
TEST_F(LaunchTest, AProgramThatCannotStartIsPassedOver) {
    folder_.Write("plain.exe", "not a program");
    Launch({false, "MISSING.EXE", ""}, environment_);
    Launch({false, "PLAIN.EXE", ""}, environment_);
    Launch({false, "", ""}, environment_);
    environment_.Set("COMSPEC", folder_ / "no-such-interpreter");
    Launch({true, "X", ""}, environment_);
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
        // EnterFolder changes the current folder of the whole process, so each case starts again
        // from the same place. Without this, a name that should change nothing would be compared
        // with the folder of the case before.
        dos::ChangeFolder(folder_.path());
        EnterFolder(c.directory, environment_);
        EXPECT_EQ(dos::CurrentFolder(), c.expected) << c.directory;
    }
}

}  // namespace
}  // namespace protmenu
