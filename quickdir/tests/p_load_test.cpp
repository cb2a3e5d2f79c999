/*
 * Checks the reading side of the editor: how an entry becomes a list line, how a directory file
 * becomes 200 such lines, and how one entry becomes form texts plus numeric codes. ListLine and
 * FillForm are called directly on entries built in memory, while PLoadList and PLoadEntry are run
 * on encoded files in a temporary folder. An empty optional means success, and a Fatal carries the
 * message and place to report.
 */
#include "quickdir/p_load.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/kit/window.h"
#include "platform/pc/headless.h"
#include "quickdir/tests/fixture.h"

namespace quickdir {
namespace {

dirfile::DirectoryEntry Listed(const char* name, const char* phone) {
    dirfile::DirectoryEntry entry;
    // Cleared first, so the fields not set here hold blank values when the entry is encoded or
    // shown.
    dirfile::ClearEntry(entry);
    entry.Name.Set(name);
    entry.PhoneNumber.Set(phone);
    return entry;
}

TEST(ListLine, NameCutOrPaddedAndNumberRightAligned) {
    struct Case {
        int number;
        dirfile::DirectoryEntry entry;
        std::string line;
    };
    // The name field has 25 bytes and the line shows 24, so a field with no terminator must be cut
    // by width, not by a search for NUL.
    dirfile::DirectoryEntry unended = Listed("", "");
    unended.Name.bytes.fill('N');  // no NUL anywhere in the field
    unended.PhoneNumber.bytes.fill('5');
    // A line is 53 characters: '#', the number in 3 places, 3 blanks, the name in 24, a blank, the
    // phone in 20 and a blank.
    const Case cases[] = {
        {1, Listed("NIGHTHAWK BBS", "1-212-555-0101"),
         "#  1   NIGHTHAWK BBS            "
         "      1-212-555-0101 "},
        {2, Listed("Copper Kettle", "555-0102"),
         "#  2   Copper Kettle            "
         "            555-0102 "},
        {45, Listed("ABCDEFGHIJKLMNOPQRSTUVWX", "12345678901234567890"),
         "# 45   ABCDEFGHIJKLMNOPQRSTUVWX "
         "12345678901234567890 "},
        {200, unended,
         "#200   NNNNNNNNNNNNNNNNNNNNNNNN "
         "55555555555555555555 "},
        // Trailing blanks and control characters move to the front; leading ones stay.
        {7, Listed("Tabbed", "555-0107 \t\x01 "),
         "#  7   Tabbed                   "
         "            555-0107 "},
        {8, Listed("Indented", " 555"),
         "#  8   Indented                 "
         "                 555 "},
        {9, Listed("Caf\x82", "555-0109"),
         "#  9   Caf\x82                     "
         "            555-0109 "},
        {4, Listed("", ""), "#  4   " + std::string(24, ' ') + " " + std::string(20, ' ') + " "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListLine(c.number, c.entry), c.line) << c.number;
    }
}

class PLoadListTest : public ::testing::Test {
  protected:
    std::optional<Fatal> Load(const std::string& path) {
        kit::Window window(kit, kit::CentredAcross(1, 5, 41),
                           {kit::Border::Double, 0x1F, 0x1F, true});
        std::optional<Fatal> fatal = PLoadList(path, window, lines);
        // Taken while `window` is still in scope; row 3 is the second row inside a frame that
        // starts at row 1.
        reading = pc.screen.Text(3, 20, 39);
        return fatal;
    }

    dos::testing::TempFolder folder;
    // Declared before `kit`, which is built from its devices.
    pc::Headless pc;
    kit::Kit kit{pc.devices()};
    std::vector<std::string> lines;
    std::string reading;  // the window's second row after loading
};

TEST_F(PLoadListTest, TwoHundredLinesNumberedFromOne) {
    const std::string path = folder.Write(
        "KESTRL.DIR", testing::DirectoryBytes({Listed("NIGHTHAWK BBS", "1-212-555-0101"),
                                               Listed("Copper Kettle", "555-0102")}));
    EXPECT_EQ(Load(path), std::nullopt);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0], ListLine(1, Listed("NIGHTHAWK BBS", "1-212-555-0101")));
    EXPECT_EQ(lines[1].substr(0, 20), "#  2   Copper Kettle");
    EXPECT_EQ(lines[9].substr(0, 7), "# 10   ");
    EXPECT_EQ(lines[99].substr(0, 7), "#100   ");
    EXPECT_EQ(lines[199].substr(0, 7), "#200   ");
    // The message of the last entry stays up: PLoadList leaves it in the window when it returns.
    EXPECT_EQ(reading, "          Reading Entry #200           ");
}

TEST_F(PLoadListTest, StopsAtTheFirstShortRead) {
    std::string bytes = testing::DirectoryBytes({Listed("ONE", "1"), Listed("TWO", "2")});
    // Entries 0 and 1 are whole and entry 2 has 113 bytes, so two lines result. The message
    // already says 3, because it is shown before the read comes up short, and the result is still
    // success.
    bytes.resize(dirfile::EntryOffset(2) + 113);
    EXPECT_EQ(Load(folder.Write("SHORT.DIR", bytes)), std::nullopt);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 10), "#  2   TWO");
    EXPECT_EQ(reading, "          Reading Entry #  3           ");
}

TEST_F(PLoadListTest, AFileThatCannotBeOpenedIsFatal) {
    const std::optional<Fatal> fatal = Load(folder / "MISSING.DIR");
    ASSERT_TRUE(fatal);
    // The three values are those the error box shows after ERROR, FILE and LINE#.
    EXPECT_EQ(*fatal, (Fatal{"Error opening Directory file", "p-load", 140}));
    EXPECT_TRUE(lines.empty());
}

TEST(FillForm, TextsAndTheSevenCodes) {
    FormBuffer buffer;
    SelectedCodes codes;
    FillForm(testing::FullEntry(), buffer, codes);
    const FormBuffer expected = {
        "MIDNIGHT OIL", "1-212-555-0105", "19200 ",  "EVEN ",         "7",        "0",      "HALF",
        "OIL",          "01/02/93",       "1234",    "EXTPROTO1    ", "WYSE 100", "DIRECT", "lamp",
        "OILMAC",       "OILKEY",         "COM8   ", "OILNOTES"};
    for (int field = 0; field < kFieldCount; ++field) {
        EXPECT_EQ(buffer[field], expected[field]) << field;
    }
    // Data and stop bits have no code here, since BuildEntry reads them back from their texts.
    EXPECT_EQ(codes, (SelectedCodes{.baud = 5,
                                    .parity = 2,
                                    .duplex = 1,
                                    .protocol = 14,
                                    .emulation = 32,
                                    .mode = 1,
                                    .port = 8}));
}

TEST(FillForm, NumbersCutToOneCharacterAndCallsInDecimal) {
    dirfile::DirectoryEntry entry = testing::FullEntry();
    // "200" is cut to its first character, "2", as the field is one cell wide.
    entry.DataBits = 200;
    entry.StopBits = 1;
    entry.TotalCalls = -5;
    FormBuffer buffer;
    SelectedCodes codes;
    FillForm(entry, buffer, codes);
    EXPECT_EQ(buffer[kDataBitsField], "2");
    EXPECT_EQ(buffer[kStopBitsField], "1");
    EXPECT_EQ(buffer[kTotalCallsField], "-5");
}

TEST(FillForm, CodesOutsideTheirTablesShowAPlaceholderAndAreKept) {
    dirfile::DirectoryEntry entry = testing::FullEntry();
    // The placeholder is '?' and the number, padded to the field's width: 256 gives "?256" and two
    // blanks in the six cells of Baud. The code itself goes into `codes` unchanged, so a save can
    // write it back.
    entry.BaudRate = 256;
    entry.Parity = 5;
    entry.Duplex = 2;
    entry.Protocol = 19;
    entry.Emulation = 200;
    entry.Mode = 255;
    entry.Port = 9;
    FormBuffer buffer;
    SelectedCodes codes;
    FillForm(entry, buffer, codes);
    EXPECT_EQ(buffer[kBaudField], "?256  ");
    EXPECT_EQ(buffer[kParityField], "?5   ");
    EXPECT_EQ(buffer[kDuplexField], "?2  ");
    EXPECT_EQ(buffer[kProtocolField], "?19          ");
    EXPECT_EQ(buffer[kTerminalField], "?200    ");
    EXPECT_EQ(buffer[kModeField], "?255  ");
    EXPECT_EQ(buffer[kPortField], "?9     ");
    EXPECT_EQ(codes, (SelectedCodes{.baud = 256,
                                    .parity = 5,
                                    .duplex = 2,
                                    .protocol = 19,
                                    .emulation = 200,
                                    .mode = 255,
                                    .port = 9}));

    entry.BaudRate = -1;
    FillForm(entry, buffer, codes);
    EXPECT_EQ(buffer[kBaudField], "?-1   ");
}

TEST(PLoadEntry, ReadsEntryNOfTheFile) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write(
        "KESTRL.DIR", testing::DirectoryBytes({Listed("ONE", "1"), testing::FullEntry()}));
    FormBuffer buffer;
    SelectedCodes codes;
    EXPECT_EQ(PLoadEntry(path, 1, buffer, codes), std::nullopt);
    EXPECT_EQ(buffer[kNameField], "MIDNIGHT OIL");
    EXPECT_EQ(codes.port, 8);
    // Entry 199 is the last, a blank one, and the buffer still holds the full entry: the load must
    // replace the old texts, down to an empty name. A blank entry has baud code 2.
    EXPECT_EQ(PLoadEntry(path, 199, buffer, codes), std::nullopt);
    EXPECT_EQ(buffer[kNameField], "");
    EXPECT_EQ(buffer[kLastOnField], "00/00/00");
    EXPECT_EQ(codes.baud, 2);
}

TEST(PLoadEntry, AnEntryThatCannotBeReadIsFatal) {
    dos::testing::TempFolder folder;
    std::string bytes = testing::DirectoryBytes({});
    // Only the last entry is cut, 100 bytes in. PLoadList takes a short read as the end of the
    // list, but here it gives the same Fatal as a missing file.
    bytes.resize(dirfile::EntryOffset(199) + 100);
    const std::string path = folder.Write("SHORT.DIR", bytes);
    FormBuffer buffer;
    SelectedCodes codes;
    const Fatal expected{"Error opening Directory file", "p-load", 180};
    EXPECT_EQ(PLoadEntry(folder / "MISSING.DIR", 0, buffer, codes), expected);
    EXPECT_EQ(PLoadEntry(path, 199, buffer, codes), expected);  // the file came up short
}

}  // namespace
}  // namespace quickdir
