/*
 * Checks that a directory survives export to CSV and import again without a changed byte, codes
 * included, and pins the exact text of exported rows. Inputs are the example files, random
 * directories and entries set by hand. The byte comparisons can hold only when texts end in NULs,
 * since bytes after a NUL have no place in a cell; the tests check for that or arrange it first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dircsv/entries_csv.h"
#include "dircsv/tests/random_directory.h"
#include "dircsv/tests/run_dircsv.h"
#include "dirfile/convert_entry.h"
#include "dirfile/directory.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"

namespace dircsv {
namespace {

using testing::RunIn;
using testing::Shell;

// EXPECT is used because ASSERT needs a function that returns void. After a failed read the caller
// goes on, and its own size check stops the test.
std::string Example(const std::string& name) {
    std::string bytes;
    EXPECT_EQ(dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name, bytes), 0);
    return bytes;
}

// Where two files first differ (their shorter length when one begins the other), or npos.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    // mismatch runs to the end for equal files as well, so a == b decides: "AB" against "ABC"
    // gives 2, "AB" against "AB" gives npos.
    const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return a == b ? std::string::npos : static_cast<std::size_t>(at - a.begin());
}

// The shell runs both programs at once and returns the status of import, the last command. In a
// new folder this works only if export has written C.csv before import opens it.
constexpr const char* kRoundTrip =
    "dircsv export D.DIR --all --codes C.csv | dircsv import - E.DIR --codes C.csv";

TEST(RoundTrip, TheExampleDirectoryComesBackByteForByte) {
    dos::testing::TempFolder folder;
    const std::string example = Example("KESTRL.DIR");
    ASSERT_EQ(example.size(), dirfile::kDirectorySize);
    ASSERT_EQ(dirfile::EncodeDirectory(testing::DirectoryFrom(example)), example)
        << "the example has bytes after a NUL";
    folder.Write("D.DIR", example);
    const testing::Ran ran = Shell(folder, kRoundTrip);
    EXPECT_EQ(ran.status, 0) << ran.out;
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(FirstDifference(folder.Read("E.DIR"), example), std::string::npos);
}

TEST(RoundTrip, RandomDirectoriesComeBackByteForByte) {
    dos::testing::TempFolder folder;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::string bytes = dirfile::EncodeDirectory(testing::RandomDirectory(seed));
        folder.Write("D.DIR", bytes);
        const testing::Ran exported =
            RunIn(folder, {"export", "D.DIR", "--all", "--codes", "C.csv"});
        ASSERT_EQ(exported.status, 0) << seed << exported.err;
        const testing::Ran imported =
            RunIn(folder, {"import", "-", "E.DIR", "--codes", "C.csv"}, exported.out);
        ASSERT_EQ(imported.status, 0) << seed << imported.err;
        EXPECT_EQ(FirstDifference(folder.Read("E.DIR"), bytes), std::string::npos) << seed;
        // The first three seeds also go through a real pipe between two processes; the rest stay
        // in-process.
        if (seed <= 3) {
            const testing::Ran piped =
                Shell(folder, std::string(kRoundTrip) + " && cmp D.DIR E.DIR");
            EXPECT_EQ(piped.status, 0) << seed << piped.out;
        }
    }
}

TEST(RoundTrip, AVersion1DirectoryExportsAsBookupConvertsIt) {
    dos::testing::TempFolder folder;
    const std::string old = Example("OLDBOOK.DIR");
    ASSERT_EQ(old.size(), dirfile::kDirectoryV1Size);
    folder.Write("oldbook.dir", old);
    ASSERT_EQ(Shell(folder, "dircsv export OLDBOOK --all --codes C.csv >V1.csv").status, 0);
    ASSERT_EQ(Shell(folder, "dircsv import V1.csv NEW.DIR --codes C.csv").status, 0);
    dirfile::DialingDirectory converted = dirfile::ConvertDirectoryV1(old);
    // Conversion copies text fields whole, with the bytes after their NUL, which CSV drops. They
    // are cleared here so that the two sides can be equal.
    testing::EndTextsInNuls(converted);
    EXPECT_EQ(FirstDifference(folder.Read("NEW.DIR"), dirfile::EncodeDirectory(converted)),
              std::string::npos);
}

TEST(Export, WritesRfc4180RowsOfTheEntriesThatAreNotBlank) {
    dirfile::DialingDirectory directory;
    for (dirfile::DirectoryEntry& entry : directory.entries) {
        dirfile::ClearEntry(entry);
    }
    dirfile::DirectoryEntry& first = directory.entries[0];
    first.Name.Set("Comma, \"Quoted\"");
    first.PhoneNumber.Set("+1 555\x01");
    first.BaudRate = 9;
    first.TotalCalls = -2;
    first.LastCallDate.Set("03/15/92");
    dirfile::DirectoryEntry& last = directory.entries[199];
    last.PhoneNumber.Set("0101");
    last.Emulation = 2;
    last.Protocol = 0;
    last.Port = 2;
    last.Password.Set("@pw");
    directory.entries[5].BaudRate = 4;  // blank, though not as cleared
    const std::string header =
        "ENTRY,NAME,NUMBER,BAUD,PARITY,DATA BITS,STOP BITS,DUPLEX,PORT,SCRIPT,PROTOCOL,"
        "TERMINAL,MODE,PASSWORD,META FILE,KBD FILE,NOTE FILE,LAST CALL,TOTAL CALLS\r\n";
    // Baud code 9 is above the largest, 8, and comes out as ?9; byte 01 becomes its glyph. The
    // texts that begin with + and @ get an apostrophe, but the number -2 does not.
    const std::string rows =
        "1,\"Comma, \"\"Quoted\"\"\",'+1 555\xE2\x98\xBA,?9,NONE,8,1,FULL,DEFAULT,,XMODEM,ANSI,"
        "MODEM,,,,,03/15/92,-2\r\n"
        "200,,0101,2400,NONE,8,1,FULL,COM2,,NONE,VT100,MODEM,'@pw,,,,00/00/00,0\r\n";
    EXPECT_EQ(ExportEntries(directory.entries, false), header + rows);
    const std::string all = ExportEntries(directory.entries, true);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 201);
    // The leading line end ties the search to the row of entry 6, which is index 5, and keeps it
    // from matching inside 16 or 26.
    EXPECT_NE(all.find("\r\n6,,,9600,NONE,8,1,FULL,DEFAULT,,XMODEM,ANSI,MODEM,,,,,00/00/00,0\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace dircsv
