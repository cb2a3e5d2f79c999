/*
 * Follows a download log from its bytes to the text printed about it. LogReader cuts the bytes
 * into lines, ParseLogLine takes an archive name and a description from a line or refuses it, and
 * ResultLine and DosErrorLine build the output. Each step is tested alone with literal input, so a
 * failure points to one of them.
 */
#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "ziptools/archiver.h"
#include "ziptools/log_line.h"
#include "ziptools/log_reader.h"
#include "ziptools/zipnote.h"

namespace ziptools {
namespace {

using Strings = std::vector<std::string>;

Strings ReadLines(const std::string& bytes) {
    dos::testing::TempFolder folder;
    LogReader log;
    // EXPECT is used because a fatal ASSERT needs a function that returns void.
    EXPECT_EQ(log.Open(folder.Write("LOG", bytes)), 0);
    Strings lines;
    std::string line;
    bool got = false;
    // The end of the log is a status of 0 with got false, which keeps it apart from an empty line,
    // where got is true.
    while (log.ReadLine(line, got) == 0 && got) {
        lines.push_back(line);
    }
    EXPECT_EQ(log.Close(), 0);
    return lines;
}

// Only LF, with or without a CR before it, ends a line. Characters past 255 are dropped up to that
// end, so 300 of them give one line of 255 and not a second of 45.
TEST(LogReader, ReadsDosTextLines) {
    struct Case {
        std::string bytes;
        Strings lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"\r\n\r\nthird\r\n", {"", "", "third"}},
        {"lone\rcarriage\r\n", {"lone\rcarriage"}},
        {"ends in cr\r", {"ends in cr\r"}},
        {std::string(300, 'x') + "\r\nnext\r\n", {std::string(255, 'x'), "next"}},
        {std::string(5000, 'y') + "\nnext", {std::string(255, 'y'), "next"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.bytes.substr(0, 20);
    }
}

// The first .ZIP counts, in capitals only, and its dot may stand no further than column 9, counted
// from 1; a path such as C:\DL\FOO.ZIP puts it in column 10 and is refused. Blanks in front of the
// name and around the description are kept.
TEST(ParseLogLine, TakesTheNameUpToZipAndTheDescriptionFromColumn28) {
    struct Case {
        std::string line;
        bool named;
        std::string name;
        std::string description;
    };
    const Case cases[] = {
        {"FOO.ZIP      4821 03-15-92 Star charts, 1992", true, "FOO.ZIP", "Star charts, 1992"},
        {"foo.zip       4821 03-15-92 Star charts, 1992", false, "", ""},
        {"FOO.Zip       4821 03-15-92 Star charts, 1992", false, "", ""},
        {"ABCDEFGH.ZIP 4821 03-15-92 column 9", true, "ABCDEFGH.ZIP", "column 9"},
        {"ABCDEFGHI.ZIP 4821 03-15-92 column 10", false, "", ""},
        {"C:\\DL\\FOO.ZIP 482 03-15-92 column 10", false, "", ""},
        {"  FOO.ZIP    4821 03-15-92 leading blanks", true, "  FOO.ZIP", "leading blanks"},
        {"A.ZIP.ZIP    4821 03-15-92 first", true, "A.ZIP", "first"},
        {"KSCRIPTS.ZIP  1234 01-01-93", true, "KSCRIPTS.ZIP", ""},
        {"KSCRIPTS.ZIP  1234 01-01-93 ", true, "KSCRIPTS.ZIP", " "},
        {"KSCRIPTS.ZIP  1234 01-01-93  two blanks ", true, "KSCRIPTS.ZIP", "  two blanks "},
        {".ZIP", true, ".ZIP", ""},
        {"NOTES.TXT     1234 01-01-93 not an archive", false, "", ""},
    };
    for (const Case& c : cases) {
        const auto entry = ParseLogLine(c.line);
        ASSERT_EQ(entry.has_value(), c.named) << c.line;
        if (entry) {
            EXPECT_EQ(entry->name, c.name) << c.line;
            EXPECT_EQ(entry->description, c.description) << c.line;
        }
    }
}

// Two blanks follow the padded name. A longer name is not cut: the one of 15 characters moves the
// date one column to the right.
TEST(ResultLine, PadsTheNameTo14Characters) {
    EXPECT_EQ(ResultLine("FOO.ZIP", "03-15-92", "Star charts"),
              "FOO.ZIP         03-15-92  Star charts");
    EXPECT_EQ(ResultLine("ABCDEFGH.ZIP", "03-15-92", ""), "ABCDEFGH.ZIP    03-15-92  ");
    EXPECT_EQ(ResultLine("DL\\ABCDEFGH.ZIP", "00-00-00", "x"), "DL\\ABCDEFGH.ZIP  00-00-00  x");
}

TEST(DosErrorLine, JoinsTheStartErrorAndTheExitCode) {
    EXPECT_EQ(DosErrorLine({2, 0}), "DosError = 2EXEC exit code = 0");
    EXPECT_EQ(DosErrorLine({0, 1}), "DosError = 0EXEC exit code = 1");
    // 2, 5 and 8 are the DOS error codes for file not found, access denied and insufficient
    // memory.
    EXPECT_EQ(DosErrorOf(dos::StartFailure::NotFound), 2);
    EXPECT_EQ(DosErrorOf(dos::StartFailure::NotExecutable), 5);
    EXPECT_EQ(DosErrorOf(dos::StartFailure::NoMemory), 8);
}

}  // namespace
}  // namespace ziptools
