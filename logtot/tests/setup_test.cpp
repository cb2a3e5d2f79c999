/*
 * Runs the whole setup dialogue over a fake console in a fresh folder, then checks the exit
 * status, what was printed and the bytes of LOGTOT.CFG. The answers are queued before the run
 * starts, and each case gets its own fixture, so no file or queued line passes from one case to
 * the next. A run that fails must report its error and leave no LOGTOT.CFG behind.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>

#include "logtot/configuration.h"
#include "logtot/run.h"
#include "logtot/tests/test_support.h"

namespace logtot {
namespace {

constexpr const char* kLogQuestion =
    "Name and Location of KESTRL log file (EX: C:\\KESTRL\\KESTRL.FON)\n";
constexpr const char* kOutputQuestion = "Select Output: 1 = SCREEN, 2 = ASCII Text File\n";
constexpr const char* kPathQuestion =
    "Name and Location of Output ASCII File (EX: C:\\KESTRL\\LOGTOT.TXT)\n";
constexpr const char* kComplete = "\nSetup Complete!  Type LOGTOT to run.\n";

// All answers must be queued before Run, which does not return until the dialogue is over. A list
// shorter than the dialogue makes the run meet the end of the input.
int RunSetupWith(testing::RunFixture& f, const std::vector<std::string>& answers) {
    for (const auto& answer : answers) {
        f.console.QueueLine(answer);
    }
    return logtot::Run({"logtot", "/SETUP"}, f.services());
}

TEST(Setup, AnswersAreWrittenAsTyped) {
    struct Case {
        std::vector<std::string> answers;
        std::string file;
    };
    // The file keeps each answer's exact text, blanks and quotes included, but the path question
    // depends on the value of the second answer: " 2" and "2.0" both ask it. Any other reply, even
    // an empty one or "two", is accepted and puts N/A on the third line.
    const Case cases[] = {
        {{"C:\\KESTRL\\KESTRL.FON", " 2", "c:\\kestrl\\logtot.txt"},
         "C:\\KESTRL\\KESTRL.FON\r\n 2\r\nc:\\kestrl\\logtot.txt\r\n"},
        {{"kestrl.fon", "2.0", "report.txt"}, "kestrl.fon\r\n2.0\r\nreport.txt\r\n"},
        {{"kestrl.fon", "2", ""}, "kestrl.fon\r\n2\r\n\r\n"},
        {{"kestrl.fon", "1"}, "kestrl.fon\r\n1\r\nN/A\r\n"},
        {{"kestrl.fon", ""}, "kestrl.fon\r\n\r\nN/A\r\n"},
        {{"kestrl.fon", "3"}, "kestrl.fon\r\n3\r\nN/A\r\n"},
        {{"kestrl.fon", "two"}, "kestrl.fon\r\ntwo\r\nN/A\r\n"},
        {{"  a, \"b\"", "1"}, "  a, \"b\"\r\n1\r\nN/A\r\n"},
    };
    for (const auto& c : cases) {
        testing::RunFixture f;
        EXPECT_EQ(RunSetupWith(f, c.answers), 0);
        EXPECT_EQ(f.folder.Read("LOGTOT.CFG"), c.file);
        std::string transcript =
            kLogQuestion + c.answers[0] + "\n" + kOutputQuestion + c.answers[1] + "\n";
        // A case has a third answer exactly when its second one asks for the path, so the count
        // tells which transcript to expect.
        if (c.answers.size() == 3) {
            transcript += kPathQuestion + c.answers[2] + "\n";
        }
        EXPECT_EQ(f.console.output(), transcript + kComplete);
    }
}

TEST(Setup, AnOldFileInSmallLettersIsTheSameFile) {
    testing::RunFixture f;
    // Setup must find the name already there whatever its case and replace the contents, not make
    // a second file beside it.
    f.folder.Write("logtot.cfg", "old\r\n1\r\nN/A\r\n");
    EXPECT_EQ(RunSetupWith(f, {"new.fon", "1"}), 0);
    EXPECT_EQ(f.folder.Read("logtot.cfg"), "new.fon\r\n1\r\nN/A\r\n");
    EXPECT_FALSE(std::filesystem::exists(f.folder / "LOGTOT.CFG"));
}

TEST(Setup, ReadingBackTakesItems) {
    struct Case {
        std::vector<std::string> answers;
        Configuration read;
    };
    // Reading splits the lines at commas and drops blanks in front. The unquoted comma in the last
    // case therefore shifts everything by one: c:\a becomes the log path, b.fon the output choice
    // and 1 the output path, while N/A is left over.
    const Case cases[] = {
        {{"log.fon", " 2", "out.txt"}, {"log.fon", "2", "out.txt"}},
        {{"log.fon", "2.0", "out.txt"}, {"log.fon", "2.0", "out.txt"}},
        {{"c:\\a,b.fon", "1"}, {"c:\\a", "b.fon", "1"}},
    };
    for (const auto& c : cases) {
        testing::RunFixture f;
        ASSERT_EQ(RunSetupWith(f, c.answers), 0);
        Configuration read;
        ASSERT_TRUE(ReadConfiguration(f.environment, read).ok());
        EXPECT_EQ(read.logPath, c.read.logPath);
        EXPECT_EQ(read.outputChoice, c.read.outputChoice);
        EXPECT_EQ(read.outputPath, c.read.outputPath);
    }
}

TEST(Setup, AFileThatCannotBeWrittenEndsTheRunWithItsFault) {
    struct Case {
        dos::testing::Call call;
        int error;
        std::string message;
        int status;
    };
    const Case cases[] = {
        {dos::testing::Call::Write, ENOSPC, "Disk full\n", 61},
        {dos::testing::Call::Open, EACCES, "Permission denied\n", 70},
    };
    for (const auto& c : cases) {
        testing::RunFixture f;
        // The fault has to be set before the run. Even when it is the write that fails, the file
        // must be gone afterwards.
        f.files.FailOn(c.call, c.error);
        EXPECT_EQ(RunSetupWith(f, {"log.fon", "1"}), c.status);
        EXPECT_EQ(f.console.errors(), c.message);
        EXPECT_EQ(f.console.output().find("Setup Complete!"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(f.folder / "LOGTOT.CFG"));
    }
}

TEST(Setup, TheEndOfTheInputEndsTheDialogue) {
    testing::RunFixture f;
    // Only the first question has an answer, so the run ends at the second with status 62.
    EXPECT_EQ(RunSetupWith(f, {"log.fon"}), 62);
    EXPECT_EQ(f.console.errors(), "Input past end of file\n");
    EXPECT_FALSE(std::filesystem::exists(f.folder / "LOGTOT.CFG"));
}

}  // namespace
}  // namespace logtot
