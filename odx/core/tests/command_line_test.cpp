/*
 * Feeds argument lists to ParseCommandLine and compares the file name and the three flags it
 * returns. File names come back in upper case, and KESTRL.DIR stands in when none is given.
 */
#include "odx/core/command_line.h"

#include <gtest/gtest.h>

namespace odx {
namespace {

struct Case {
    std::vector<std::string> arguments;
    std::string fileName;
    bool monochrome;
    bool quiet;
    bool illegal;
};

TEST(CommandLine, ArgumentsAreExaminedFromTheLast) {
    // For a, /m, b, /q the scan from the end sets quiet, takes B as the file, sets monochrome and
    // then meets a second name, which is illegal but does not replace B. An illegal option does
    // not stop the scan either. After "--" an argument is a name even if it looks like an option,
    // so in the last case the second "--" is the file and a is the surplus name.
    const Case cases[] = {
        {{}, "KESTRL.DIR", false, false, false},
        {{"phones"}, "PHONES", false, false, false},
        {{"phones.txt"}, "PHONES.TXT", false, false, false},
        {{"/m"}, "KESTRL.DIR", true, false, false},
        {{"-M", "-q"}, "KESTRL.DIR", true, true, false},
        {{"/Quiet"}, "KESTRL.DIR", false, true, false},  // only the second character counts
        {{"/X"}, "KESTRL.DIR", false, false, true},
        {{"/"}, "/", false, false, false},  // the root folder, not an option
        {{"-"}, "KESTRL.DIR", false, false, true},
        {{"a", "b"}, "B", false, false, true},  // the last name is the file
        {{"a", "/m", "b", "/q"}, "B", true, true, true},
        {{"../dirs/Work.dir"}, "../DIRS/WORK.DIR", false, false, false},
        {{"/x", "phones", "-m"}, "PHONES", true, false, true},
        {{"/home/me/Phones.dir"}, "/HOME/ME/PHONES.DIR", false, false, false},
        {{"/MONO", "/home/me/my phones.dir"}, "/HOME/ME/MY PHONES.DIR", true, false, false},
        {{"/tmp"}, "/TMP", false, false, false},  // exists: a path
        {{"/M", "--", "-x"}, "-X", true, false, false},
        {{"--", "/Q"}, "/Q", false, false, false},
        {{"--", "a", "--"}, "--", false, false, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(line.fileName, c.fileName) << shown;
        EXPECT_EQ(line.monochrome, c.monochrome) << shown;
        EXPECT_EQ(line.quiet, c.quiet) << shown;
        EXPECT_EQ(line.illegalArgument, c.illegal) << shown;
    }
}

}  // namespace
}  // namespace odx
