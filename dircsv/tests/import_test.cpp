/*
 * Runs the import command in a temporary folder and checks the exit status, the messages and the
 * directory it leaves. The tests write their CSV into the folder, call the tool through RunIn, and
 * decode NEW.DIR to compare it with entries built by hand. Runs that must fail are also checked
 * for what they leave alone: the list of files and the bytes of an old target.
 */
#include <gtest/gtest.h>

#include "dircsv/columns.h"
#include "dircsv/entries_csv.h"
#include "dircsv/tests/run_dircsv.h"
#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"

namespace dircsv {
namespace {

using testing::RunIn;

// Built on BlankEntry because an import does the same: fields without a column must compare equal
// to blank ones.
dirfile::DirectoryEntry Named(const std::string& name, const std::string& number = "") {
    dirfile::DirectoryEntry entry = BlankEntry();
    entry.Name.Set(name);
    entry.PhoneNumber.Set(number);
    return entry;
}

class Import : public ::testing::Test {
  protected:
    // Imports `csv` into NEW.DIR; the entries when it went through.
    testing::Ran Run(const std::string& csv, std::vector<std::string> more = {}) {
        folder.Write("in.csv", csv);
        std::vector<std::string> arguments = {"import", "in.csv", "NEW.DIR"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return RunIn(folder, arguments);
    }

    // Reads the file anew at each call, so it shows the result of the latest run that wrote it.
    dirfile::DialingDirectory Written() const {
        return dirfile::DecodeDirectory(folder.Read("NEW.DIR"));
    }

    // GoogleTest makes a new fixture for each test, so no test sees the files of another.
    dos::testing::TempFolder folder;
};

TEST_F(Import, ReportsEveryBadCellByLineAndColumnAndWritesNothing) {
    const std::string csv =
        "ENTRY,NAME,NUMBER,BAUD,PARITY,DATA BITS,STOP BITS,TOTAL CALLS,LAST CALL,TERMINAL\r\n"
        "1," +
        std::string(25, 'N') +
        ",555,9600,NONE,8,1,0,00/00/00,ANSI\r\n"
        "2,Euro,5 \xE2\x82\xAC,fast,?256,256,-1,32768,123456789,VT 999\r\n"
        "0,Zero\r\n"
        "201,Big\r\n"
        "x,Letters\r\n"
        "1,Again\r\n"
        "4,a,b,c,d,e,f,g,h,i,j\r\n"
        "5,\"shut\"x\r\n"
        "6,bad \xFF\r\n"
        "7,\"never closed\r\n";
    const testing::Ran ran = Run(csv);
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err,
              "in.csv:2: NAME: too long: the field holds 24 characters\n"
              "in.csv:3: NUMBER: the character \"\xE2\x82\xAC\" (U+20AC) has no CP437 form\n"
              "in.csv:3: BAUD: unknown name \"fast\"\n"
              "in.csv:3: PARITY: out of range: 256 (0 to 255)\n"
              "in.csv:3: DATA BITS: out of range: 256 (0 to 255)\n"
              "in.csv:3: STOP BITS: out of range: -1 (0 to 255)\n"
              "in.csv:3: TERMINAL: unknown name \"VT 999\"\n"
              "in.csv:3: LAST CALL: too long: the field holds 8 characters\n"
              "in.csv:3: TOTAL CALLS: out of range: 32768 (-32768 to 32767)\n"
              "in.csv:4: ENTRY: out of range: 0 (1 to 200)\n"
              "in.csv:5: ENTRY: out of range: 201 (1 to 200)\n"
              "in.csv:6: ENTRY: not a number: \"x\"\n"
              "in.csv:7: ENTRY: 1 is given twice (first on line 2)\n"
              "in.csv:8: too many cells: 11, the header has 10\n"
              "in.csv:9: text after a closing quote\n"
              "in.csv:10: NAME: not UTF-8 text\n"
              "in.csv:11: unclosed quote\n"
              "dircsv: nothing written\n");
    // Neither NEW.DIR nor a half-written file may be left behind.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"in.csv"}));
}

TEST_F(Import, ReportsBadHeadersTooManyEntriesAndBadCodesAndLeavesTheOldFile) {
    // A file full of x shows any write at once, as a directory built from these CSV texts would
    // have other bytes.
    const std::string old = folder.Write("NEW.DIR", std::string(dirfile::kDirectorySize, 'x'));
    const struct {
        std::string csv, codes, err;
    } cases[] = {
        {"NAME,Colour,name\r\n", "LETTER,CODE\r\n",
         "in.csv:1: Colour: unknown column\nin.csv:1: NAME: column given twice\n"},
        {"", "LETTER,CODE\r\n", "in.csv:1: no header row\n"},
        {"NAME\r\n" +
             [] {
                 std::string rows;
                 for (int n = 0; n <= 200; ++n) {
                     rows += 'E';
                     rows += std::to_string(n) + "\r\n";
                 }
                 return rows;
             }(),
         "LETTER,CODE\r\n", "in.csv:202: ENTRY: more than 200 entries\n"},
        {"NAME\r\n", "LETTER,CODE,NOTE\r\nK,x\r\nA," + std::string(25, 'c') + "\r\na,y\r\n",
         "codes.csv:1: NOTE: unknown column\n"
         "codes.csv:2: LETTER: not a letter A to J: \"K\"\n"
         "codes.csv:3: CODE: too long: the field holds 24 characters\n"
         "codes.csv:4: LETTER: a is given twice (first on line 3)\n"},
    };
    for (const auto& c : cases) {
        folder.Write("codes.csv", c.codes);
        const testing::Ran ran = Run(c.csv, {"--codes", "codes.csv"});
        EXPECT_EQ(ran.status, 1) << c.csv;
        EXPECT_EQ(ran.err, c.err + "dircsv: nothing written\n");
        EXPECT_EQ(folder.Read("NEW.DIR"), std::string(dirfile::kDirectorySize, 'x'));
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"NEW.DIR", "codes.csv", "in.csv"}));
    }
}

TEST_F(Import, MissingColumnsAndEmptyCodeCellsGiveBlankEntryValues) {
    // Empty BAUD and TOTAL CALLS cells leave the values of a blank entry, but LAST CALL is a text,
    // so its empty cell replaces the blank entry's "00/00/00".
    ASSERT_EQ(Run("name,BAUD,TOTAL CALLS,LAST CALL\r\nAlpha,,,\r\n").status, 0);
    const dirfile::DialingDirectory written = Written();
    dirfile::DirectoryEntry expected = Named("Alpha");
    expected.LastCallDate = {};  // an empty text cell is an empty text, NULs throughout
    // Comparing the encoded bytes makes the NULs behind a text count as well.
    EXPECT_EQ(dirfile::EncodeEntry(written.entries[0]), dirfile::EncodeEntry(expected));
    for (std::size_t n = 1; n < dirfile::kEntryCount; ++n) {
        EXPECT_EQ(dirfile::EncodeEntry(written.entries[n]), dirfile::EncodeEntry(BlankEntry()));
    }
    // The checks above take their blank values from BlankEntry itself; these pin what the values
    // are.
    EXPECT_EQ(BlankEntry().LastCallDate.Text(), "00/00/00");
    EXPECT_EQ(BlankEntry().BaudRate, 2);
    EXPECT_EQ(BlankEntry().Protocol, 4);
    EXPECT_EQ(BlankEntry().Emulation, 6);
}

TEST_F(Import, TakesColumnsInAnyOrderAndPutsUnnumberedRowsInTheFirstPositionsLeft) {
    // The numbered rows go first: C to position 2 and B to position 0. A and D then take positions
    // 1 and 3, in the order of the file. The cell of a single blank before D counts as empty.
    ASSERT_EQ(Run("number,Entry,NAME\r\n555,3,C\r\n556,,A\r\n557,1,B\r\n558, ,D\r\n").status, 0);
    const dirfile::DialingDirectory written = Written();
    EXPECT_EQ(written.entries[0], Named("B", "557"));
    EXPECT_EQ(written.entries[1], Named("A", "556"));
    EXPECT_EQ(written.entries[2], Named("C", "555"));
    EXPECT_EQ(written.entries[3], Named("D", "558"));
    EXPECT_EQ(written.entries[4], BlankEntry());
}

TEST_F(Import, TakesASpreadsheetStyleFile) {
    // The rows are out of order, numbers stand in quotes, and the file ends in an empty line; none
    // of this may matter. The apostrophe before "+1 212" is removed on reading.
    const std::string csv =
        "\xEF\xBB\xBF"
        "Entry,Name,Number,Baud,Terminal,Protocol,Total Calls\n"
        "\"2\",\"Copper Kettle\",555-0102,\"2400\",VT 100,ext 1,\"35\"\n"
        "1,NIGHTHAWK BBS,'+1 212 555 0101,9600,ADD 31,MODEM 7,212\n"
        "3,\"Comma, Inc\",\"555\"\"0103\",19200,ansi,Zmodem,-1\n"
        "\n";
    ASSERT_EQ(Run(csv).status, 0);
    const dirfile::DialingDirectory written = Written();
    dirfile::DirectoryEntry first = Named("NIGHTHAWK BBS", "+1 212 555 0101");
    first.BaudRate = 4;
    first.Emulation = 22;
    first.Protocol = 1;
    first.TotalCalls = 212;
    // BaudRate is not set here because 2400 is code 2, which a blank entry has already.
    dirfile::DirectoryEntry second = Named("Copper Kettle", "555-0102");
    second.Emulation = 2;
    second.Protocol = 14;
    second.TotalCalls = 35;
    // Emulation stays at the blank entry's 6, which is the code that "ansi" gives.
    dirfile::DirectoryEntry third = Named("Comma, Inc", "555\"0103");
    third.BaudRate = 5;
    third.Protocol = 17;
    third.TotalCalls = -1;
    EXPECT_EQ(written.entries[0], first);
    EXPECT_EQ(written.entries[1], second);
    EXPECT_EQ(written.entries[2], third);
    EXPECT_EQ(written.entries[3], BlankEntry());
}

TEST_F(Import, KeepsTheCodesOfAnExistingDirectoryUnlessGivenNew) {
    // Codes 0 and 9 belong to the letters A and J, the two ends of the range. The entry at
    // position 7 is there to vanish, since an import keeps the old codes but none of the old
    // entries.
    dirfile::DialingDirectory old;
    old.codes.codes[0].Set("ATDT");
    old.codes.codes[9].Set("ATZ");
    old.entries[7] = Named("OLD");
    folder.Write("NEW.DIR", dirfile::EncodeDirectory(old));
    ASSERT_EQ(Run("NAME\r\nFresh\r\n").status, 0);
    EXPECT_EQ(Written().codes, old.codes);
    EXPECT_EQ(Written().entries[0], Named("Fresh"));
    EXPECT_EQ(Written().entries[7], BlankEntry());

    // A codes file replaces the whole set, so the old ATZ of J must be gone. The row without a
    // letter takes A, the first one left after B is placed. The quotes keep the comma inside
    // "ATDT9,", and "'-x" loses its apostrophe.
    folder.Write("codes.csv", "code,letter\r\n\"ATDT9,\",B\r\n'-x,\r\n");
    ASSERT_EQ(Run("NAME\r\n", {"--codes", "codes.csv"}).status, 0);
    dirfile::DialingCodes codes;
    codes.codes[1].Set("ATDT9,");
    codes.codes[0].Set("-x");
    EXPECT_EQ(Written().codes, codes);

    // With the old file gone the target is a new one, and its codes start out empty.
    std::remove((folder / "NEW.DIR").c_str());
    ASSERT_EQ(Run("NAME\r\n").status, 0);
    EXPECT_EQ(Written().codes, dirfile::DialingCodes{});
}

TEST_F(Import, RefusesATargetThatIsNoVersion2Directory) {
    // Each file is wrong in one way: a version-1 size, a size of neither version, and the right
    // size under the wrong extension. An export would convert the first, but an import must not
    // write over it.
    const struct {
        std::string name, bytes, err;
    } cases[] = {
        {"OLD.DIR", std::string(dirfile::kDirectoryV1Size, 'v'),
         "dircsv: OLD.DIR: not a version-2 dialing directory (23050 bytes); nothing written\n"},
        {"SHORT.DIR", std::string(100, 's'),
         "dircsv: SHORT.DIR: not a version-2 dialing directory (23050 bytes); nothing written\n"},
        {"book.txt", std::string(dirfile::kDirectorySize, 't'),
         "dircsv: book.txt: not a version-2 dialing directory (23050 bytes); nothing written\n"},
    };
    // The CSV is good, so only the target can make these runs fail.
    folder.Write("in.csv", "NAME\r\nx\r\n");
    for (const auto& c : cases) {
        folder.Write(c.name, c.bytes);
        const testing::Ran ran = RunIn(folder, {"import", "in.csv", c.name});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.err, c.err);
        EXPECT_EQ(folder.Read(c.name), c.bytes);
    }
    // No such file exists here, so the rule for new names applies, with a message of its own.
    const testing::Ran ran = RunIn(folder, {"import", "in.csv", "new.txt"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err,
              "dircsv: new.txt: a dialing directory's name ends in .DIR; nothing written\n");
    // new.txt must not have been created, not even empty.
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"OLD.DIR", "SHORT.DIR", "book.txt", "in.csv"}));
}

}  // namespace
}  // namespace dircsv
