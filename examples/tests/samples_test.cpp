/*
 * Checks the sample files in three ways: the committed copies against the generator, the generated
 * lines against their column layout, and the built programs against the samples. The program tests
 * put a sample into a fresh temporary folder, run the program there through the shell, and read
 * back what it wrote. Two of them run the same input once with CR LF and once with bare line feeds
 * and compare the results.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "examples/generate/sample_data.h"
#include "platform/dos/testing/temp_folder.h"

namespace samples {
namespace {

// A file that cannot be opened comes back as an empty string, which shows up as a failed
// comparison in the tests.
std::string Committed(const std::string& name) {
    std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Text after the last CR LF is reported as a failure and left out of the result: "A", CR LF, "B"
// gives only "A", with start at 3 and the size at 4.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
    return lines;
}

// The empty braces take every default of CallLogShape, and FixedFields takes its default seed. A
// change to the generator's draws, tables or formats has to come with newly made files under
// examples.
TEST(Samples, TheCommittedFilesAreWhatTheGeneratorMakes) {
    EXPECT_EQ(Committed("KESTRL.FON"), CallLog({}));
    EXPECT_EQ(Committed("FIELDS.TXT"), FixedFields(40));
}

TEST(Samples, CallLogRecordsHaveTheirColumns) {
    // In the order of the fields: 2000 records, 300 systems, 12 months, seed 7. So many systems
    // bring in the names with a number added, up to 13.
    const std::vector<std::string> lines = Lines(CallLog({2000, 300, 12, 7}));
    ASSERT_EQ(lines.size(), 2001u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& record = lines[i];
        // Name and number take 43 characters, date and time 9 each with the space before them, and
        // the speed 9 more: 70. The elapsed time adds 9.
        ASSERT_TRUE(record.size() == 79 || record.size() == 70) << record;
        // substr counts from 0, so these are the space before the date and its two slashes,
        // columns 44, 47 and 50.
        EXPECT_EQ(record.substr(43, 1) + record.substr(46, 1) + record.substr(49, 1), " //");
        EXPECT_EQ(record.find_first_of(",\""), std::string::npos);
        if (record.size() == 79) {
            EXPECT_EQ(record.substr(73, 1) + record.substr(76, 1), "::") << record;
        }
    }
}

TEST(Samples, FixedFieldLinesAre77Characters) {
    for (const std::string& line : Lines(FixedFields(500))) {
        EXPECT_EQ(line.size(), 77u) << line;
    }
}

// The change of folder happens in the child shell and leaves the test's own folder alone. For a
// pipeline the status is that of its last command; a shell ended by a signal gives -1.
int RunIn(const dos::testing::TempFolder& folder, const std::string& command) {
    const std::string line = "cd " + folder.path() + " && " + command;
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Samples, LogtotTotalsTheSampleLog) {
    dos::testing::TempFolder folder;
    folder.Write("KESTRL.FON", Committed("KESTRL.FON"));
    const std::string logtot = std::string(KESTREL_BIN_DIR) + "/logtot";
    // The first run is given the three set-up answers. The second gets only the month, so it
    // depends on what the first one stored in the folder.
    ASSERT_EQ(
        RunIn(folder, "printf 'kestrl.fon\\n2\\nlogtot.txt\\n' | " + logtot + " /SETUP >/dev/null"),
        0);
    ASSERT_EQ(RunIn(folder, "printf '03/92\\n' | " + logtot + " >screen.txt"), 0);
    const std::vector<std::string> report = Lines(folder.Read("logtot.txt"));
    ASSERT_GT(report.size(), 10u);
    EXPECT_EQ(report[0].substr(0, 8), "BBS Name");
    EXPECT_NE(folder.Read("screen.txt").find("    Output:  LOGTOT.TXT\n"), std::string::npos);
}

std::string WithLineFeeds(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        // Once the CR is gone, `at` stands on the line feed, so the search goes on from there. A
        // CR without a line feed after it stays.
        text.erase(at, 1);
    }
    return text;
}

// A log saved by a Linux editor totals as the log the terminal wrote.
TEST(Samples, LogtotTotalsTheSampleLogWithLineFeedsAlike) {
    const std::string logtot = std::string(KESTREL_BIN_DIR) + "/logtot";
    std::string reports[2];
    for (int lineFeeds = 0; lineFeeds < 2; ++lineFeeds) {
        dos::testing::TempFolder folder;
        const std::string log = Committed("KESTRL.FON");
        folder.Write("KESTRL.FON", lineFeeds ? WithLineFeeds(log) : log);
        // The settings are written directly, with CR LF in both rounds, so the log's line ends are
        // the only difference between the two runs.
        folder.Write("LOGTOT.CFG", "kestrl.fon\r\n2\r\nlogtot.txt\r\n");
        ASSERT_EQ(RunIn(folder, "printf '03/92\\n' | " + logtot + " >/dev/null"), 0);
        reports[lineFeeds] = folder.Read("logtot.txt");
    }
    // Without this, two empty reports would pass as equal.
    EXPECT_GT(Lines(reports[0]).size(), 10u);
    EXPECT_EQ(reports[1], reports[0]);
}

// A script saved by a Linux editor is formatted as the same script with CR LF, and written
// back with line feeds; its backup is the script as it was.
TEST(Samples, ScrtidyFormatsTheSampleScriptWithLineFeedsAlike) {
    const std::string scrtidy = std::string(KESTREL_BIN_DIR) + "/scrtidy";
    const std::string script = Committed("SAMPLE.KSC");
    std::string formatted[2];
    for (int lineFeeds = 0; lineFeeds < 2; ++lineFeeds) {
        dos::testing::TempFolder folder;
        const std::string input = lineFeeds ? WithLineFeeds(script) : script;
        folder.Write("SAMPLE.KSC", input);
        ASSERT_EQ(RunIn(folder, scrtidy + " sample.ksc >/dev/null"), 0);
        formatted[lineFeeds] = folder.Read("SAMPLE.KSC");
        // The backup must match the input byte for byte, line feeds included.
        EXPECT_EQ(folder.Read("SAMPLE.BAK"), input);
    }
    EXPECT_GT(Lines(formatted[0]).size(), 20u);
    // The sample has to be untidy enough for formatting to change it; otherwise the comparison
    // below would say little.
    EXPECT_NE(formatted[0], script);
    EXPECT_EQ(formatted[1], WithLineFeeds(formatted[0]));
}

TEST(Samples, FldcopyCopiesTheSampleFields) {
    dos::testing::TempFolder folder;
    folder.Write("FIELDS.TXT", Committed("FIELDS.TXT"));
    const std::string fldcopy = std::string(KESTREL_BIN_DIR) + "/fldcopy";
    ASSERT_EQ(RunIn(folder, fldcopy + " fields.txt fields.csv >progress.txt"), 0);
    const std::vector<std::string> lines = Lines(folder.Read("fields.csv"));
    ASSERT_EQ(lines.size(), 40u);
    for (const std::string& line : lines) {
        // Seven fields need six commas, the 6 in the sum below.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 6) << line;
        EXPECT_EQ(line.size(), 77u + 4 + 6) << line;
    }
    // The first 24 characters, up to a CR with no line feed.
    EXPECT_EQ(folder.Read("progress.txt").substr(0, 24), "   0 records processed.\r");
}

}  // namespace
}  // namespace samples
