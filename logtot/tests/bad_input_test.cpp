// logtot given hostile input: configurations and call logs that are empty, CR-only, LF-only,
// binary junk or one endless line, every byte value in the month and time columns, month
// replies of junk, names with ".." and shell characters. Each gets the reading that the item
// reader's rules give it, or its fault message, and the run always ends.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logtot/run.h"
#include "logtot/tally.h"
#include "logtot/tests/test_support.h"

namespace logtot {
namespace {

using testing::Record;

// Repeatable noise: the seed steps through a linear congruential sequence, whose unsigned overflow
// wraps, and each byte is bits 16 to 23 of a step. The same size and seed give the same bytes, so
// the expected outcomes can be fixed.
std::string Junk(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

TEST(LogtotBadInput, ConfigurationsOfEveryShape) {
    struct Case {
        const char* what;
        std::string configuration;
        std::string message;  // empty: the run goes through
        int status;
    };
    // A configuration is three items, parted by commas or line ends, so a file of one line ends
    // too early. The open quote does the same, as it takes all the rest into the first item. The
    // NUL path needs its length of 11 given, or the string would end at its first byte; the reader
    // drops the NUL and leaves an empty name.
    const Case cases[] = {
        {"empty", "", "Input past end of file\n", 62},
        {"one line", "kestrl.fon\r\n", "Input past end of file\n", 62},
        {"LF only", "kestrl.fon\n1\nN/A\n", "", 0},
        {"CR only", "kestrl.fon\r1\rN/A\r", "", 0},
        {"no line end at all", "kestrl.fon,1,N/A", "", 0},
        {"quoted path with a comma", "\"kestrl.fon\",1,N/A\r\n", "", 0},
        {"an open quote", "\"kestrl.fon\r\n1\r\nN/A\r\n", "Input past end of file\n", 62},
        {"junk, naming a folder that is not there", Junk(300, 3), "Path not found\n", 76},
        {"a NUL path", std::string("\0\r\n1\r\nN/A\r\n", 11), "Bad file name\n", 64},
        {"a path of 5000 characters", std::string(5000, 'p') + "\r\n1\r\nN/A\r\n",
         "File not found\n", 53},
    };
    for (const Case& c : cases) {
        testing::RunFixture f;
        f.folder.Write("LOGTOT.CFG", c.configuration);
        f.folder.Write("KESTRL.FON", Record("Blue Heron BBS", "555-0142", "03/14/92", "") + "\r\n");
        f.console.QueueLine("");
        const int status = logtot::Run({"logtot"}, f.services());
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(f.console.errors(), c.message) << c.what;
    }
}

TEST(LogtotBadInput, CallLogsOfEveryShapeEndWithAReport) {
    const std::string record = Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30");
    const std::string other = Record("Tide Pool", "555-0199", "03/15/92", "00:01:00");
    std::string everyByte;
    // Of the 256 records only the one for '0' keeps the month 03, so one system is expected. The
    // others hold another month or, for a comma, CR, LF or NUL, are split or shifted out of their
    // columns.
    for (int value = 0; value < 256; ++value) {
        std::string r = record;
        r[44] = static_cast<char>(value);  // the month's first column
        r[72] = static_cast<char>(value);  // an hour digit
        r[75] = static_cast<char>(value);  // a minute digit
        everyByte += r + "\r\n";
    }
    const struct {
        const char* what;
        std::string log;
        std::size_t systems;  // entries of the system table
    } cases[] = {
        {"empty", "", 0},
        {"CR only", record + "\r" + record + "\r", 1},
        {"LF only", record + "\n" + other + "\n", 2},
        {"one line of a million characters", std::string(1'000'000, 'x'), 0},
        {"junk", Junk(100'000, 9), 0},
        {"NULs inside records", std::string(30, '\0') + record + "\r\n", 1},
        {"every byte value in the month and time columns", everyByte, 1},
    };
    for (const auto& c : cases) {
        testing::RunFixture f;
        f.folder.Write("LOGTOT.CFG", "kestrl.fon\r\n2\r\nreport.txt\r\n");
        f.folder.Write("KESTRL.FON", c.log);
        f.console.QueueLine("03/92");
        EXPECT_EQ(logtot::Run({"logtot"}, f.services()), 0) << c.what;
        EXPECT_EQ(f.console.errors(), "") << c.what;
        const std::string report = f.folder.Read("report.txt");
        EXPECT_NE(report.find("They were not figured into the above calculations."),
                  std::string::npos)
            << c.what;
        // One line per system after the heading and the empty line.
        const std::size_t lines = static_cast<std::size_t>(std::count(
            report.begin(),
            report.begin() + static_cast<std::ptrdiff_t>(report.find("\r\n\r\nThe following")),
            '\n'));
        // The search stops at the end of the last system's text, so that line's own end is not
        // counted: two systems leave three LFs, after the heading, the empty line and the first
        // system.
        EXPECT_EQ(lines - 1, c.systems) << c.what;
    }
}

TEST(LogtotBadInput, JunkRepliesToTheMonthPromptAreRefusedUntilTheInputEnds) {
    testing::RunFixture f;
    f.folder.Write("LOGTOT.CFG", "kestrl.fon\r\n1\r\nN/A\r\n");
    f.folder.Write("KESTRL.FON", "");
    // None of these is accepted as a month; each refusal takes the next line until the queue is
    // empty, and the run then ends with 62. The log is there, if empty, so a missing file cannot
    // be the fault met.
    for (const std::string& reply : {std::string(1000, '9'), std::string("1,2,3"),
                                     std::string("12/9"), std::string(5, '\t') + "1"}) {
        f.console.QueueLine(reply);
    }
    EXPECT_EQ(logtot::Run({"logtot"}, f.services()), 62);
    EXPECT_EQ(f.console.errors(), "Input past end of file\n");
}

TEST(LogtotBadInput, NamesWithDotDotOrShellCharactersAreJustNames) {
    testing::RunFixture f;
    f.folder.MakeFolder("SUB");
    // The folder SUB must be there for the path to step into and back out of. The names hold no
    // comma, which would end an item, and both files must be found under exactly these characters.
    f.folder.Write("LOGTOT.CFG", "sub\\..\\$(touch PWNED).fon\r\n2\r\n`touch PWNED`;|&.txt\r\n");
    f.folder.Write("$(touch PWNED).fon",
                   Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30") + "\r\n");
    f.console.QueueLine("03/92");
    EXPECT_EQ(logtot::Run({"logtot"}, f.services()), 0);
    EXPECT_NE(f.folder.Read("`touch PWNED`;|&.txt").find("Blue Heron BBS"), std::string::npos);
    // A shell would have run touch and made this file in the working directory it inherits.
    EXPECT_NE(access("PWNED", F_OK), 0);
}

}  // namespace
}  // namespace logtot
