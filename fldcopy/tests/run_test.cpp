/*
 * Runs fldcopy as a whole in a temporary folder and checks its status, the output file and the
 * exact console text. Fixture holds the folder, a fake console and a clock that the tests do not
 * move, and passes them to fldcopy::Run. The long copies build the expected lines with LineFor,
 * apart from the code under test. The last test starts the built program through a shell instead.
 */
#include "fldcopy/run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/console/testing/fake_console.h"
#include "platform/console/testing/manual_clock.h"
#include "platform/dos/testing/temp_folder.h"

namespace fldcopy {
namespace {

// Members are destroyed in reverse order, so inFolder, declared last, goes before the folder it
// refers to. Keep it after folder, whose path its constructor needs.
struct Fixture {
    explicit Fixture(bool terminal = false) : console(terminal), inFolder(folder.path()) {}
    int Run(std::vector<std::string> arguments) {
        return fldcopy::Run(arguments, {console, clock, environment});
    }
    dos::testing::TempFolder folder;
    console::testing::FakeConsole console;
    console::testing::ManualClock clock;
    dos::MapEnvironment environment;
    dos::testing::InFolder inFolder;
};

TEST(Fldcopy, WrongArgumentCountsShowTheUsage) {
    const std::vector<std::vector<std::string>> calls = {
        {"fldcopy"}, {"fldcopy", "a"}, {"fldcopy", "a", "b", "c"}};
    for (const auto& call : calls) {
        Fixture f;
        EXPECT_EQ(f.Run(call), 1);
        const std::string& out = f.console.output();
        const std::string title = "\nFLDCOPY v1.1:  A File Copy Program, ";
        ASSERT_EQ(out.substr(0, title.size()), title);
        // The search starts at 1 to pass the leading line feed and finds the end of the title
        // line. The build date before it is thus left out of the comparison and looked for
        // separately below.
        EXPECT_EQ(out.substr(out.find('\n', 1)),
                  "\n\n"
                  "This program copies one file to another, inserting\n"
                  "comma-delimited controls between selected fields.\n"
                  "File names must be entered on the command line:\n"
                  "\n"
                  "FLDCOPY drv:pathin-file-name drv:pathout-file-name \n"
                  "\n");
        EXPECT_NE(out.find(KESTREL_BUILD_DATE_TEXT), std::string::npos);
        EXPECT_EQ(f.console.errors(), "");
    }
}

TEST(Fldcopy, OpenFailuresNameTheProgramAndTheFile) {
    Fixture f;
    EXPECT_EQ(f.Run({"./FLDCOPY", "missing.txt", "out.csv"}), 1);
    EXPECT_EQ(f.console.errors(), "\n\a./FLDCOPY can't open the INPUT file: missing.txt.\n");

    // Here the input exists, so the run gets as far as the output. The message shows the name as
    // typed, backslashes included, and nothing reaches the normal output because the copy has not
    // begun.
    Fixture g;
    g.folder.Write("in.txt", "abc\r\n");
    EXPECT_EQ(g.Run({"fldcopy", "in.txt", "no\\such\\out.csv"}), 1);
    EXPECT_EQ(g.console.errors(), "\n\afldcopy can't open the OUTPUT file: no\\such\\out.csv.\n");
    EXPECT_EQ(g.console.output(), "");
}

TEST(Fldcopy, RefusesToCopyAFileOntoItself) {
    // Three ways to name the input: in another case, through a path and through a symbolic link.
    // Each must be refused as an output that can't be opened, with the input left whole.
    for (const char* output : {"IN.TXT", "./in.txt", "link.txt"}) {
        Fixture f;
        f.folder.Write("in.txt", "keep me\r\n");
        ASSERT_EQ(symlink("in.txt", (f.folder / "link.txt").c_str()), 0);
        EXPECT_EQ(f.Run({"fldcopy", "in.txt", output}), 1) << output;
        EXPECT_EQ(f.console.errors(),
                  std::string("\n\afldcopy can't open the OUTPUT file: ") + output + ".\n");
        EXPECT_EQ(f.folder.Read("in.txt"), "keep me\r\n");
    }
}

TEST(Fldcopy, CopiesAndCountsEveryRecord) {
    Fixture f;
    // Three records: a short one, an empty one and a last one without a line end, which still
    // counts. The input is found although its case differs, and the output keeps the case it was
    // given.
    f.folder.Write("phones.txt", "Blue Heron BBS\r\n\r\nabc");
    EXPECT_EQ(f.Run({"fldcopy", "PHONES.TXT", "Phones.Csv"}), 0);
    EXPECT_EQ(f.folder.Read("Phones.Csv"),
              "\"Blue Heron BBS\",,,,,,\"\"\r\n"
              "\"\",,,,,,\"\"\r\n"
              "\"abc\",,,,,,\"\"\r\n");
    // Each count ends in a CR so that the next overwrites it; the final count is repeated with a
    // line feed.
    EXPECT_EQ(f.console.output(), "   0 records processed.\r   1\r   2\r   3\r   3\n");
    EXPECT_EQ(f.console.errors(), "");
}

// The output line of one record, field by field.
std::string LineFor(std::string_view rest) {
    std::string line;
    const int widths[] = {25, 8, 10, 10, 9, 8, 7};
    for (int field = 0; field < 7; ++field) {
        // substr stops at the end of a short record, so later fields come out empty and their
        // commas stay. What is left after the seventh field is dropped: a record of 80 characters
        // loses its last 3.
        const std::string_view text = rest.substr(0, static_cast<std::size_t>(widths[field]));
        rest.remove_prefix(text.size());
        const char* quote = field == 0 || field == 6 ? "\"" : "";
        line += (field > 0 ? "," : "") + (quote + std::string(text)) + quote;
    }
    return line + "\r\n";
}

// Enough records of mixed lengths for lines to straddle the output's blocks and for the counts
// to go out in several writes: every line and every count is there, in order.
TEST(Fldcopy, ALongCopyLosesNoLineAndNoCount) {
    Fixture f;
    std::string input;
    std::string expected;
    std::string counts = "   0 records processed.\r";
    char count[32];
    for (int n = 1; n <= 40000; ++n) {
        // Lengths run from 0 to 119, so records fall on both sides of the 77 characters that the
        // fields hold.
        const std::string record(static_cast<std::size_t>(n * 37 % 120),
                                 static_cast<char>('!' + n % 90));
        input += record + (n % 3 == 0 ? "\n" : "\r\n");
        expected += LineFor(record);
        std::snprintf(count, sizeof count, "%4d\r", n);
        counts += count;
    }
    f.folder.Write("in.txt", input);
    EXPECT_EQ(f.Run({"fldcopy", "in.txt", "out.csv"}), 0);
    // Guards the test itself: with a smaller output the lines might not cross the blocks it is
    // meant to cover.
    ASSERT_GT(expected.size(), std::size_t{2} << 20);
    // EXPECT_TRUE on the comparison keeps a failure from printing megabytes of text.
    EXPECT_TRUE(f.folder.Read("out.csv") == expected);
    EXPECT_TRUE(f.console.output() == counts + "40000\n");
}

// Lines of the 77 characters the fields hold, as such files have, among lines of other lengths
// and with both line ends, over several blocks of the input and of the output.
TEST(Fldcopy, FullLinesAmongOthersCopyLikeAnyLine) {
    Fixture f;
    std::string input;
    std::string expected;
    std::string counts = "   0 records processed.\r";
    int records = 0;
    char count[32];
    // Full lines come in runs, broken by lengths just below and above 77, by an empty line and by
    // one of 511. The 15 lengths and the cycle of 4 for line ends share no factor, so each
    // position in the list meets both kinds of line end.
    const std::size_t lengths[] = {77, 77, 77, 77, 77, 0, 77, 76, 77, 77, 78, 77, 511, 77, 200};
    for (int n = 0; n < 30000; ++n) {
        std::string record(lengths[n % std::size(lengths)], ' ');
        for (std::size_t i = 0; i < record.size(); ++i) {
            record[i] = static_cast<char>('!' + (n * 7 + i * 13) % 90);
        }
        input += record + (n % 4 == 1 ? "\n" : "\r\n");
        // A line of 511 characters fills a record before its line end is reached, so the line end
        // gives an empty record with its own count. That happens in 2000 of the 30000 lines, which
        // makes 32000 records.
        expected += LineFor(record) + (record.size() == 511 ? LineFor("") : "");
        for (int piece = 0; piece < (record.size() == 511 ? 2 : 1); ++piece) {
            std::snprintf(count, sizeof count, "%4d\r", ++records);
            counts += count;
        }
    }
    f.folder.Write("in.txt", input);
    EXPECT_EQ(f.Run({"fldcopy", "in.txt", "out.csv"}), 0);
    ASSERT_GT(input.size(), std::size_t{2} << 20);
    EXPECT_TRUE(f.folder.Read("out.csv") == expected);
    EXPECT_TRUE(f.console.output() == counts + std::to_string(records) + "\n");
}

TEST(Fldcopy, AnExistingOutputIsReplaced) {
    Fixture f;
    // An empty input still replaces the output, with nothing, and the final count is 0.
    f.folder.Write("in.txt", "");
    f.folder.Write("out.csv", "old contents that are longer");
    EXPECT_EQ(f.Run({"fldcopy", "in.txt", "out.csv"}), 0);
    EXPECT_EQ(f.folder.Read("out.csv"), "");
    EXPECT_EQ(f.console.output(), "   0 records processed.\r   0\n");
}

TEST(Fldcopy, OnATerminalTheCountInBetweenIsPaced) {
    Fixture f(true);
    std::string lines;
    for (int i = 0; i < 5000; ++i) {
        lines += "line\r\n";
    }
    f.folder.Write("in.txt", lines);
    EXPECT_EQ(f.Run({"fldcopy", "in.txt", "out.csv"}), 0);
    // The clock stands still during the copy, so no count in between is due; just the opening line
    // and the final count appear. Off a terminal each count is written, as the tests above expect.
    EXPECT_EQ(f.console.output(), "   0 records processed.\r5000\n");
}

TEST(Fldcopy, AFailedWriteIsReportedNotHidden) {
    // On Linux /dev/full opens normally and fails each write as a full disk would. The test is
    // skipped where it is missing.
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    Fixture f;
    f.folder.Write("in.txt", "abc\r\n");
    // The copy is a single short record, so the error must come out even when so little is
    // written.
    EXPECT_EQ(f.Run({"fldcopy", "in.txt", "/dev/full"}), 1);
    EXPECT_EQ(f.console.errors(), "\n\afldcopy can't write the OUTPUT file: /dev/full.\n");
}

TEST(Fldcopy, TheProgramEndsWithItsStatus) {
    dos::testing::TempFolder folder;
    const std::string program = std::string(KESTREL_BIN_DIR) + "/fldcopy";
    // The shell changes folder first, so err.txt and the relative names land in the temporary
    // folder. Its status is that of the program, the last command in the chain.
    const std::string command =
        "cd " + folder.path() + " && " + program + " nothing.txt out.csv 2>err.txt >/dev/null";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, so this must hold first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The program was started by its full path, and that is the name its message carries.
    EXPECT_EQ(folder.Read("err.txt"),
              "\n\a" + program + " can't open the INPUT file: nothing.txt.\n");
}

}  // namespace
}  // namespace fldcopy
