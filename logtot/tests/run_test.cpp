/*
 * Runs the whole program against a temporary folder and a fake console, and checks its exit
 * status, screen text, error text and report file. A run reads LOGTOT.CFG, whose lines give the
 * log, the kind of report and the report's name, then asks for the month, reads the log and writes
 * the report. Each test must therefore put its files and replies in place before calling Run. The
 * last test starts the built program through the shell instead.
 */
#include "logtot/run.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "logtot/tests/test_support.h"

namespace logtot {
namespace {

using testing::Record;

constexpr const char* kTitle =
    "\fLOGTOT - Kestrel Log Analyzer  v1.0  (FREEWARE)\n"
    "\n"
    "Syntax: LOGTOT [/OPTIONS]\n"
    "\n"
    "               /SETUP - Run Configuration Program\n"
    "\n"
    "\n";

// One complete record in March 1992, one in February and one short record in March, so a report
// for 03/92 has one entry in each list.
std::string Log() {
    return Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30") + "\r\n" +
           Record("Blue Heron BBS", "555-0142", "02/14/92", "00:05:30") + "\r\n" +
           Record("Quiet Harbor", "555-0171", "03/15/92", "").substr(0, 61) + "\r\n";
}

TEST(Run, AFileReport) {
    testing::RunFixture f;
    // The log is named with a backslash and small letters but stored as CALLS/KESTRL.FON, so the
    // run has to match it as DOS would.
    f.folder.Write("LOGTOT.CFG", "calls\\kestrl.fon\r\n2\r\nreport.txt\r\n");
    f.folder.Write("CALLS/KESTRL.FON", Log());
    f.console.QueueLine("03/92");
    EXPECT_EQ(logtot::Run({"logtot"}, f.services()), 0);
    // The log size counts line ends, the processing figure does not: two records of 79 characters
    // and one of 61 make 219. The February record is counted there too, although it isn't
    // reported.
    EXPECT_EQ(f.console.output(), std::string(kTitle) +
                                      "Total which month/year (MM/YY)  Enter = 03/92 ? 03/92\n"
                                      "\n"
                                      "  Log Size:  " +
                                      std::to_string(Log().size()) +
                                      " bytes (Approximate)\n"
                                      "Processing:  219 \n"
                                      "\n"
                                      "    Output:  REPORT.TXT\n"
                                      "\n"
                                      "Thank you for using LOGTOT v1.0!\n");
    const std::string report = f.folder.Read("report.txt");
    EXPECT_NE(report.find("Blue Heron BBS"), std::string::npos);
    EXPECT_NE(report.find("  -  1 Calls\r\n"), std::string::npos);
    EXPECT_EQ(f.console.errors(), "");
}

TEST(Run, AScreenReportForAnyOtherChoice) {
    // Only the exact text 2 selects the file report. "2.0" goes to the screen, so the choice is
    // compared as text and not as a number.
    for (const std::string choice : {"1", "2.0", "", "3"}) {
        testing::RunFixture f;
        f.folder.Write("logtot.cfg", "kestrl.fon\r\n" + choice + "\r\nN/A\r\n");
        f.folder.Write("KESTRL.FON", Log());
        f.console.QueueLine("");
        // With these arguments the run still makes a normal report. The empty reply queued above
        // takes the default month.
        EXPECT_EQ(logtot::Run({"logtot", "/SETUP", "now"}, f.services()), 0);
        const std::string& out = f.console.output();
        EXPECT_NE(out.find("Press any key to contine..."), std::string::npos) << choice;
        EXPECT_NE(out.find("Blue Heron BBS"), std::string::npos) << choice;
        // The closing text with its three leading line ends and final one is 36 characters long.
        EXPECT_EQ(out.substr(out.size() - 36), "\n\n\nThank you for using LOGTOT v1.0!\n");
    }
}

TEST(Run, FileFaultsEndTheRunWithTheirMessage) {
    struct Case {
        std::string configuration;  // empty: no LOGTOT.CFG
        std::string message;
        int status;
    };
    // The statuses are the error numbers of Microsoft BASIC. A file with only two lines fails with
    // 62 even though the screen report it asks for needs no report name.
    const Case cases[] = {
        {"", "File not found\n", 53},
        {"missing.fon\r\n1\r\nN/A\r\n", "File not found\n", 53},
        {"no\\such\\kestrl.fon\r\n1\r\nN/A\r\n", "Path not found\n", 76},
        {"kestrl.fon\r\n1\r\n", "Input past end of file\n", 62},
        {"\r\n1\r\nN/A\r\n", "Bad file name\n", 64},
    };
    for (const auto& c : cases) {
        testing::RunFixture f;
        f.folder.Write("KESTRL.FON", Log());
        if (!c.configuration.empty()) {
            f.folder.Write("LOGTOT.CFG", c.configuration);
        }
        EXPECT_EQ(logtot::Run({"logtot"}, f.services()), c.status) << c.configuration;
        EXPECT_EQ(f.console.errors(), c.message) << c.configuration;
        // Nothing may have been printed by then, so the configuration and the log must be opened
        // before the title is shown.
        EXPECT_EQ(f.console.output(), "") << c.configuration;
    }
}

TEST(Run, TheConfigurationIsLookedForOnlyInTheCurrentFolder) {
    testing::RunFixture f;
    f.folder.Write("elsewhere/LOGTOT.CFG", "kestrl.fon\r\n1\r\nN/A\r\n");
    EXPECT_EQ(logtot::Run({"logtot"}, f.services()), 53);
}

TEST(Run, AReportFileThatCannotBeMadeEndsTheRun) {
    testing::RunFixture f;
    f.folder.Write("LOGTOT.CFG", "kestrl.fon\r\n2\r\nno\\such\\report.txt\r\n");
    f.folder.Write("KESTRL.FON", Log());
    f.console.QueueLine("");
    // The report file is made only after the log has been read. The fault therefore comes behind
    // the finished processing line, and neither the output name nor the thanks may follow.
    EXPECT_EQ(logtot::Run({"logtot"}, f.services()), 76);
    EXPECT_EQ(f.console.errors(), "Path not found\n");
    const std::string& out = f.console.output();
    EXPECT_EQ(out.substr(out.size() - 18), "Processing:  219 \n");
    EXPECT_EQ(out.find("Thank you"), std::string::npos);
}

TEST(Run, OnATerminalProcessingIsShownInPlace) {
    testing::RunFixture f;
    console::testing::FakeConsole terminal(true);
    f.folder.Write("LOGTOT.CFG", "kestrl.fon\r\n2\r\nreport.txt\r\n");
    std::string log;
    for (int i = 0; i < 5000; ++i) {
        log += Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30") + "\r\n";
    }
    f.folder.Write("KESTRL.FON", log);
    terminal.QueueLine("");
    // Each look at the time moves this clock on by 20 ms, so progress shown by elapsed time comes
    // out the same on any machine. The member is mutable because Now is const.
    class TickingClock final : public console::Clock {
      public:
        std::chrono::steady_clock::time_point Now() const override {
            now_ += std::chrono::milliseconds(20);
            return now_;
        }
        console::CalendarDate Today() const override { return {1992, 3, 14}; }

      private:
        mutable std::chrono::steady_clock::time_point now_{};
    } clock;
    // The terminal and the ticking clock replace the fixture's own; the environment and files are
    // still the fixture's.
    EXPECT_EQ(logtot::Run({"logtot"}, {terminal, clock, f.environment, f.files}), 0);
    const std::string& out = terminal.output();
    // Each update begins with a carriage return that takes it back to the line's start. 5000
    // records hold four full groups of 1024, and the final total adds a fifth return.
    const int shown = static_cast<int>(std::count(out.begin(), out.end(), '\r'));
    EXPECT_GE(shown, 4);  // once per 1024 records, the clock having moved on
    EXPECT_LE(shown, 5);
    // The final figure must be exact whatever was shown before it: 5000 records of 79 characters
    // are 395000.
    EXPECT_NE(out.find("\rProcessing:  395000 \n"), std::string::npos);
}

TEST(Run, TheProgramEndsWithTheFaultsNumber) {
    dos::testing::TempFolder folder;
    // The new folder has no LOGTOT.CFG, so the program must stop with 53 before it reads any
    // input.
    const std::string command =
        "cd " + folder.path() + " && " + KESTREL_BIN_DIR + "/logtot </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    // The exit status below has a meaning only if the shell ended normally and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 53);
    EXPECT_EQ(folder.Read("err.txt"), "File not found\n");
    EXPECT_EQ(folder.Read("out.txt"), "");
}

}  // namespace
}  // namespace logtot
