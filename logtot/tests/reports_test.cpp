/*
 * Builds small tallies from made-up log records and compares the screen and file reports with the
 * exact text expected. ShowScreenReport prints to a fake console and stops for a key between
 * pages, while FileReport returns one string with DOS line ends. Both list the complete systems
 * first and the incomplete ones after them. Expected lines take their first column from SystemKey,
 * so these tests pin down the layout around the key and not the key itself.
 */
#include "logtot/reports.h"

#include <gtest/gtest.h>

#include "logtot/tests/test_support.h"

namespace logtot {
namespace {

using testing::Record;

constexpr const char* kScreenHeading =
    "\fBBS Name                  Phone Number        Calls  Elapsed 1  Elapsed 2\n"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4  \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4  "
    "\xC4\xC4\xC4\xC4\xC4  \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4  \xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\n\n";
constexpr const char* kPause = "\nPress any key to contine...\n";

// A tally of `systems` complete and `incomplete` short records, each of its own system.
Tally TallyOf(int systems, int incomplete) {
    Tally tally(MonthFromReply("03/92"));
    // Names are numbered from 1, so "Board 19" is the 19th entry. They must differ, because
    // records of the same system are gathered into one entry.
    for (int i = 0; i < systems; ++i) {
        tally.Add(Record("Board " + std::to_string(i + 1), "555-0100", "03/01/92", "00:05:30"));
    }
    for (int i = 0; i < incomplete; ++i) {
        // Cutting the record to 61 characters is what sends it to the incomplete list.
        tally.Add(
            Record("Short " + std::to_string(i + 1), "555-0100", "03/01/92", "").substr(0, 61));
    }
    return tally;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search moves on by one character after each match, so overlapping matches would count
    // too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ScreenReport, OneEntryOfEachList) {
    Tally tally(MonthFromReply("03/92"));
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30"));
    // Three short records of one system on different days must come out as a single line with 3
    // calls.
    tally.Add(Record("Quiet Harbor", "555-0171", "03/15/92", "").substr(0, 61));
    tally.Add(Record("Quiet Harbor", "555-0171", "03/16/92", "").substr(0, 61));
    tally.Add(Record("Quiet Harbor", "555-0171", "03/17/92", "").substr(0, 61));
    console::testing::FakeConsole console;
    console.QueueKey(' ');
    ShowScreenReport(console, tally);
    // The key is built from a record with no date or time, which shows that neither has a part in
    // it.
    const std::string blue = SystemKey(Record("Blue Heron BBS", "555-0142", "", ""));
    const std::string quiet = SystemKey(Record("Quiet Harbor", "555-0171", "", ""));
    EXPECT_EQ(console.output(),
              std::string(kScreenHeading) + blue + "      1    0:05:30       0:06\n" + kPause +
                  "\f"
                  "The following boards do not have a complete KESTRL.FON entry.\n"
                  "They were not figured into the previous calculations.\n"
                  "\n" +
                  quiet + "  -  3 Calls\n\n\nThank you for using LOGTOT v1.0!\n");
    EXPECT_EQ(console.keysRead(), 1);
}

TEST(ScreenReport, TheCallsEndInColumn51AndTheTimesStartIn55) {
    Tally tally = TallyOf(1, 0);
    console::testing::FakeConsole console;
    // No key is queued, and the report still runs to its end, so tests that don't look at keys can
    // leave them out.
    ShowScreenReport(console, tally);
    const std::string& out = console.output();
    // The line is 73 characters wide, as the heading is. The offsets below count from 0, so the
    // calls in 44 to 50 end in column 51 and the time at 54 starts in column 55.
    const std::string line = out.substr(out.find("Board 1"), 73);
    EXPECT_EQ(line.substr(44, 7), "      1");
    EXPECT_EQ(line.substr(51, 3), "   ");
    EXPECT_EQ(line.substr(54, 8), " 0:05:30");
    EXPECT_EQ(line.substr(68, 5), " 0:06");
}

TEST(ScreenReport, PausesComeEveryEighteenEntries) {
    struct Case {
        int systems;
        int incomplete;
        int pauses;
        int headings;
    };
    // One pause always follows the list of systems, even an empty one, and others come before the
    // 19th and 37th system, each with a new heading. The incomplete list first pauses before its
    // 37th entry and then before its 55th, without a heading. So 19 systems and 37 short records
    // make 1 + 1 + 1 = 3 pauses and 2 headings.
    const Case cases[] = {
        {0, 0, 1, 1},  {18, 0, 1, 1}, {19, 0, 2, 2}, {36, 0, 2, 2},  {37, 0, 3, 3},
        {0, 36, 1, 1}, {0, 37, 2, 1}, {0, 55, 3, 1}, {19, 37, 3, 2},
    };
    for (const auto& c : cases) {
        console::testing::FakeConsole console;
        ShowScreenReport(console, TallyOf(c.systems, c.incomplete));
        const std::string& out = console.output();
        EXPECT_EQ(Count(out, kPause), c.pauses) << c.systems << " " << c.incomplete;
        EXPECT_EQ(Count(out, "BBS Name"), c.headings) << c.systems << " " << c.incomplete;
    }
}

TEST(ScreenReport, ThePausesFallBeforeThe19thAndThe37thEntries) {
    console::testing::FakeConsole console;
    ShowScreenReport(console, TallyOf(19, 37));
    const std::string& out = console.output();
    EXPECT_LT(out.find("Board 18 "), out.find(kPause));
    // The search starts at 1 to pass over the heading that opens the report at 0; the second
    // heading must follow the first pause directly.
    EXPECT_EQ(out.find(kPause) + std::string(kPause).size(), out.find(kScreenHeading, 1));
    // The last of the three pauses is the one inside the incomplete list, as nothing pauses after
    // that list.
    const auto lastPause = out.rfind(kPause);
    EXPECT_LT(out.find("Short 36 "), lastPause);
    EXPECT_EQ(out.find("\fShort 37 "), lastPause + std::string(kPause).size());
}

TEST(FileReport, ByteForByte) {
    Tally tally(MonthFromReply("03/92"));
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/14/92", "01:59:59"));
    // The two calls add up to 2:00:01 in the first time column. In the second, each call is
    // rounded up to a whole minute before adding: 120 + 1 minutes is 2:01.
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/15/92", "00:00:02"));
    tally.Add(Record("Owl Roost", "555-0110", "03/15/92", "00:05:30"));
    tally.Add(Record("Quiet Harbor", "555-0171", "03/16/92", "").substr(0, 61));
    const std::string blue = SystemKey(Record("Blue Heron BBS", "555-0142", "", ""));
    const std::string owl = SystemKey(Record("Owl Roost", "555-0110", "", ""));
    const std::string quiet = SystemKey(Record("Quiet Harbor", "555-0171", "", ""));
    const std::string gap(12, ' ');
    EXPECT_EQ(FileReport(tally),
              "BBS Name                       Phone Number            Calls         Elapsed 1  "
              "Elapsed 2\r\n"
              "\r\n" +
                  blue + gap + " 2 " + std::string(11, ' ') + " 2:00:01" + std::string(6, ' ') +
                  " 2:01\r\n" + owl + gap + " 1 " + std::string(11, ' ') + " 0:05:30" +
                  std::string(6, ' ') + " 0:06\r\n" +
                  "\r\n"
                  "The following boards do not have a complete KESTRL.FON entry.\r\n"
                  "They were not figured into the above calculations.\r\n"
                  "\r\n" +
                  quiet + "  -  1 Calls\r\n");
}

TEST(FileReport, NoEntriesLeavesTheHeadingsAndTexts) {
    // Headings and both sentences are written even when there is nothing to list under them.
    EXPECT_EQ(FileReport(TallyOf(0, 0)),
              "BBS Name                       Phone Number            Calls         Elapsed 1  "
              "Elapsed 2\r\n\r\n\r\n"
              "The following boards do not have a complete KESTRL.FON entry.\r\n"
              "They were not figured into the above calculations.\r\n\r\n");
}

TEST(FileReport, WideNumbersKeepTheirZones) {
    Tally tally(MonthFromReply("03/92"));
    // One-second calls drive the two time columns far apart: 12345 seconds are 3:25:45, while
    // 12345 calls at a full minute each are 205:45.
    const std::string record = Record("Busy Board", "555-0199", "03/01/92", "00:00:01");
    for (int i = 0; i < 12345; ++i) {
        tally.Add(record);
    }
    const std::string report = FileReport(tally);
    const std::string line = report.substr(report.find("Busy Board"));
    // The columns start at 56, 70 and 84, which are 14 apart, and a five-digit count must not push
    // the later ones along.
    EXPECT_EQ(line.substr(56, 7), " 12345 ");
    EXPECT_EQ(line.substr(63, 7), std::string(7, ' '));
    EXPECT_EQ(line.substr(70, 8), " 3:25:45");
    // Only the last two digits of the hours in 205:45 are looked at here, together with the
    // minutes and the line end.
    EXPECT_EQ(line.substr(84, 7), "05:45\r\n");
}

}  // namespace
}  // namespace logtot
