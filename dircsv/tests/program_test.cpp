/*
 * Tests the dircsv command line from outside: exit status, exact messages and the files left in a
 * temporary folder. The first three tests call the program in-process through RunIn, which keeps
 * standard output and standard error apart. The last two go through Shell, because they need a
 * size limit, a redirection or a second program, and there both streams arrive in ran.out. Status
 * 2 stands for a usage error and 1 for a file that is refused or cannot be written.
 */
#include <gtest/gtest.h>

#include "dircsv/tests/random_directory.h"
#include "dircsv/tests/run_dircsv.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"

namespace dircsv {
namespace {

using testing::RunIn;
using testing::Shell;

constexpr const char* kUsageText =
    "Usage: dircsv export DIRECTORY [OUTPUT.csv] [--all] [--codes CODES.csv]\n"
    "       dircsv import INPUT.csv DIRECTORY [--codes CODES.csv]\n";

TEST(DircsvProgram, AUsageErrorEndsWithStatus2AndTheUsage) {
    dos::testing::TempFolder folder;
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{}, "no command"},
        {{"convert", "A.DIR"}, "unknown command convert"},
        {{"export"}, "wrong number of file names"},
        {{"export", "A", "B", "C"}, "wrong number of file names"},
        {{"import", "a.csv"}, "wrong number of file names"},
        {{"import", "a.csv", "A.DIR", "--all"}, "unknown option --all"},
        {{"export", "A.DIR", "--codes"}, "--codes needs a file name"},
        {{"export", "A.DIR", "--colour"}, "unknown option --colour"},
    };
    for (const auto& c : cases) {
        const testing::Ran ran = RunIn(folder, c.arguments);
        EXPECT_EQ(ran.status, 2) << c.problem;
        // The usage goes to standard error and standard output stays empty, so it does not end up
        // in a file that was meant to take the CSV.
        EXPECT_EQ(ran.err, "dircsv: " + c.problem + "\n" + kUsageText);
        EXPECT_EQ(ran.out, "");
    }
    // No case may create a file, not even the ones that name an output.
    EXPECT_TRUE(folder.Files().empty());
}

TEST(DircsvProgram, FindsDirectoriesAsDosNamesAndRefusesOtherFiles) {
    dos::testing::TempFolder folder;
    const std::string bytes = dirfile::EncodeDirectory(testing::RandomDirectory(7));
    folder.Write("phones.dir", bytes);
    folder.Write("SHORT.DIR", "short");
    folder.Write("book.txt", bytes);
    const testing::Ran exported = RunIn(folder, {"export", "PHONES"});
    EXPECT_EQ(exported.status, 0);
    // The -- must be accepted without being counted as a file name: out.csv after it is still the
    // output.
    EXPECT_EQ(RunIn(folder, {"export", "phones.dir", "--", "out.csv"}).status, 0);
    EXPECT_EQ(folder.Read("out.csv"), exported.out);
    // MISSING has no file, SHORT has the extension but only 5 bytes, and book.txt has the bytes of
    // a directory under another extension, so both name and size count.
    const struct {
        std::string name, err;
    } cases[] = {
        {"MISSING", "dircsv: MISSING.DIR: File not found\n"},
        {"SHORT",
         "dircsv: SHORT.DIR: not a dialing directory (a .DIR file of 23050 or 15050 "
         "bytes)\n"},
        {"book.txt",
         "dircsv: book.txt: not a dialing directory (a .DIR file of 23050 or 15050 "
         "bytes)\n"},
    };
    for (const auto& c : cases) {
        // Both outputs are named here, and the listing below has neither x.csv nor c.csv: a
        // refused input must not leave an empty output behind.
        const testing::Ran ran = RunIn(folder, {"export", c.name, "x.csv", "--codes", "c.csv"});
        EXPECT_EQ(ran.status, 1) << c.name;
        EXPECT_EQ(ran.err, c.err);
    }
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"SHORT.DIR", "book.txt", "out.csv", "phones.dir"}));
}

TEST(DircsvProgram, NeverWritesOverTheFileItReads) {
    dos::testing::TempFolder folder;
    const std::string bytes = dirfile::EncodeDirectory(testing::RandomDirectory(8));
    folder.Write("BOOK.DIR", bytes);
    // The first two rows reach the input by another case and by a leading ./, the last names one
    // file for both outputs. x.csv is refilled each round, so that opening it for writing would
    // show as lost content.
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"export", "BOOK", "book.dir"},
                                               {"export", "BOOK", "--codes", "./BOOK.DIR"},
                                               {"export", "BOOK", "x.csv", "--codes", "X.CSV"}}) {
        folder.Write("x.csv", "keep");
        const testing::Ran ran = RunIn(folder, arguments);
        EXPECT_EQ(ran.status, 1) << arguments[2];
        EXPECT_NE(ran.err.find("the same file as"), std::string::npos) << ran.err;
        EXPECT_EQ(folder.Read("BOOK.DIR"), bytes);
        EXPECT_EQ(folder.Read("x.csv"), "keep");
    }
}

// The size limit of a user's shell, with SIGXFSZ at its default there: the save fails with its
// message instead of killing the program, and the old files stay as they were.
TEST(DircsvProgram, ASaveThatTheDiskCannotTakeLeavesTheOldFile) {
    dos::testing::TempFolder folder;
    const std::string old = dirfile::EncodeDirectory(testing::RandomDirectory(9));
    folder.Write("BOOK.DIR", old);
    folder.Write("in.csv", "NAME\r\nNew\r\n");
    folder.Write("out.csv", "old csv");
    // The limit counts blocks of 512 or 1024 bytes, depending on the shell: 20 of them are at most
    // 20480 bytes, short of the 23050 of a directory.
    const testing::Ran imported = Shell(folder, "ulimit -f 20; dircsv import in.csv BOOK.DIR");
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.out, "dircsv: BOOK.DIR: Disk full\n");
    EXPECT_EQ(folder.Read("BOOK.DIR"), old);
    // Four blocks are at most 4096 bytes; 200 rows, each with 18 commas, a CR LF and an entry
    // number, need more than that whatever the texts are.
    const testing::Ran exported = Shell(folder, "ulimit -f 4; dircsv export BOOK out.csv --all");
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(exported.out, "dircsv: out.csv: Disk full\n");
    EXPECT_EQ(folder.Read("out.csv"), "old csv");
    // No half-written temporary file may stay behind after a failed save.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"BOOK.DIR", "in.csv", "out.csv"}));
    // Writes to /dev/full fail for lack of space. The message still arrives, because only standard
    // output goes there and Shell catches standard error.
    const testing::Ran full = Shell(folder, "dircsv export BOOK --all >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.out, "dircsv: standard output: Disk full\n");
}

// Python's csv module as a second reader and writer: it reads every cell that export writes, and
// what it writes as a spreadsheet saves (every cell quoted, LF line ends, a byte-order mark)
// imports to the same entries.
TEST(DircsvProgram, PythonsCsvModuleReadsTheExportAndWritesWhatImports) {
    dos::testing::TempFolder folder;
    folder.Write("BOOK.DIR", dirfile::EncodeDirectory(testing::RandomDirectory(11)));
    // 201 rows are the header and 200 entries. newline='' hands the line ends to the csv module
    // untouched, and a failed assert ends Python with a nonzero status, which the ASSERT below
    // sees.
    folder.Write("check.py", R"(import csv, sys
with open('book.csv', newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, strict=True))
assert len(rows) == 201 and all(len(r) == 19 for r in rows), 'shape'
assert [r[0] for r in rows[1:]] == [str(n) for n in range(1, 201)], 'entries'
with open('again.csv', 'w', newline='', encoding='utf-8-sig') as f:
    csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator='\n').writerows(rows)
)");
    ASSERT_EQ(Shell(folder, "dircsv export BOOK book.csv --all && python3 check.py").status, 0);
    // Three bytes of byte-order mark and eight of "ENTRY", make 11.
    ASSERT_EQ(folder.Read("again.csv").substr(0, 11), "\xEF\xBB\xBF\"ENTRY\",");
    // cmp skips the first 250 bytes, where the dialing codes stand: neither command was given
    // --codes, so AGAIN.DIR cannot have them.
    const testing::Ran ran =
        Shell(folder, "dircsv import again.csv AGAIN.DIR && cmp -i 250 BOOK.DIR AGAIN.DIR");
    EXPECT_EQ(ran.status, 0) << ran.out;
}

}  // namespace
}  // namespace dircsv
