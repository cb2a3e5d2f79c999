/*
 * Checks the way from the program's arguments to a script file: arguments become an action, a name
 * and a fast flag, and the name is then looked up on disk. Parsing is tested on tables without
 * touching files; only the FindScript test needs a folder.
 */
#include "scrtidy/command_line.h"

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"

namespace scrtidy {
namespace {

// /I in either case installs whatever letters follow it, while /x is taken as a name. Blanks
// around the name are dropped but a tab stays part of it. A star alone still means Format, with an
// empty name.
TEST(CommandTail, ChoosesTheAction) {
    const struct {
        std::string_view tail;
        Action action;
        std::string_view name;
        bool fast;
    } cases[] = {
        {"", Action::Usage, "", false},
        {"    ", Action::Usage, "", false},
        {"/I", Action::Install, "", false},
        {"/i", Action::Install, "", false},
        {"  /Install", Action::Install, "", false},
        {"/ix test", Action::Install, "", false},
        {"test", Action::Format, "TEST", false},
        {"  test.ksc  ", Action::Format, "TEST.KSC", false},
        {"*test", Action::Format, "TEST", true},
        {"test.ksc extra", Action::Format, "TEST.KSC EXTRA", false},
        {"c:\\scripts\\Dial.ksc", Action::Format, "C:\\SCRIPTS\\DIAL.KSC", false},
        {"\ttest", Action::Format, "\tTEST", false},
        {"*", Action::Format, "", true},
        {"/x", Action::Format, "/X", false},
    };
    for (const auto& c : cases) {
        const Command command = ParseCommandTail(c.tail);
        EXPECT_EQ(command.action, c.action) << c.tail;
        EXPECT_EQ(command.name, c.name) << c.tail;
        EXPECT_EQ(command.fast, c.fast) << c.tail;
    }
}

TEST(CommandTail, JoinsArgumentsWithBlanks) {
    const char* argv[] = {"scrtidy", "test.ksc", "extra"};
    EXPECT_EQ(CommandTail(3, argv), "test.ksc extra");
    // A count of 1 leaves only the program's own name, which is not part of the tail.
    EXPECT_EQ(CommandTail(1, argv), "");
}

// A further slash turns /I into a path, so /Images/dial.ksc is formatted while /install is not.
// The double hyphen stops /I from being an option, but a star after it still sets the fast flag.
TEST(CommandTail, AbsolutePathsAndNamesAfterTheDoubleHyphenAreNames) {
    const struct {
        std::vector<const char*> arguments;
        Action action;
        std::string_view name;
        bool fast;
    } cases[] = {
        {{"/I"}, Action::Install, "", false},
        {{"/install", "x"}, Action::Install, "", false},
        {{"/Images/dial.ksc"}, Action::Format, "/IMAGES/DIAL.KSC", false},
        {{"/Imy scripts/dial.ksc"}, Action::Format, "/IMY SCRIPTS/DIAL.KSC", false},
        {{"/home/me/my", "dial.ksc"}, Action::Format, "/HOME/ME/MY DIAL.KSC", false},
        {{"*/home/me/dial.ksc"}, Action::Format, "/HOME/ME/DIAL.KSC", true},
        {{"-x.ksc"}, Action::Format, "-X.KSC", false},
        {{"--", "-x.ksc"}, Action::Format, "-X.KSC", false},
        {{"--", "/I"}, Action::Format, "/I", false},
        {{"--", "*dial"}, Action::Format, "DIAL", true},
        {{"--"}, Action::Usage, "", false},
        {{}, Action::Usage, "", false},
        {{"/x"}, Action::Format, "/X", false},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"scrtidy"};
        // The arguments go after a program name, because parsing skips the first entry.
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const Command command = ParseArguments(static_cast<int>(argv.size()), argv.data());
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(command.action, c.action) << shown;
        EXPECT_EQ(command.name, c.name) << shown;
        EXPECT_EQ(command.fast, c.fast) << shown;
    }
}

// Unlike names from the command line, this one keeps its letter case; the star is still taken off
// and sets the flag.
TEST(CommandTail, RunPromptTakesTheNameAsTyped) {
    const Command plain = ParseRunName("Dial.ksc");
    EXPECT_EQ(plain.name, "Dial.ksc");
    EXPECT_FALSE(plain.fast);
    const Command fast = ParseRunName("*dial");
    EXPECT_EQ(fast.name, "dial");
    EXPECT_TRUE(fast.fast);
}

// The result is spelled as the caller asked, not as on disk: ONLY finds only.ksc and gives
// ONLY.KSC.
TEST(FindScript, TriesTheNameAsGivenThenWithExtension) {
    dos::testing::TempFolder folder;
    dos::testing::InFolder inside(folder.path());
    const dos::MapEnvironment environment;
    folder.Write("both", "x");
    folder.Write("BOTH.KSC", "x");
    folder.Write("only.ksc", "x");
    folder.Write(".hidden.ksc", "x");
    folder.MakeFolder("sub.ksc");
    folder.Write("sub.ksc/inner.ksc", "x");

    // Both files match here. The name as given wins over BOTH.KSC, even though its file is in
    // lower case on disk.
    EXPECT_EQ(FindScript("BOTH", true, environment), "BOTH");
    EXPECT_EQ(FindScript("ONLY", true, environment), "ONLY.KSC");
    EXPECT_EQ(FindScript("ONLY.KSC", true, environment), "ONLY.KSC");
    EXPECT_EQ(FindScript(".HIDDEN", true, environment), ".HIDDEN.KSC");
    // A folder counts as found too, so SUB gives SUB.KSC although that is no file.
    EXPECT_EQ(FindScript("SUB", true, environment), "SUB.KSC");
    // The dot in the folder's name is not taken for an extension of INNER.
    EXPECT_EQ(FindScript("SUB.KSC\\INNER", true, environment), "SUB.KSC\\INNER.KSC");
    EXPECT_EQ(FindScript("ONLY.KSC EXTRA", true, environment), std::nullopt);
    EXPECT_EQ(FindScript("MISSING", true, environment), std::nullopt);
    // With false the extension is not tried, so only.ksc stays unfound under the name that
    // succeeded above.
    EXPECT_EQ(FindScript("ONLY", false, environment), std::nullopt);
    EXPECT_EQ(FindScript("", true, environment), std::nullopt);
}

}  // namespace
}  // namespace scrtidy
