/*
 * Compares whole rows of the entry list with rows pieced together by position, for the line, calls
 * and files views. Because Row fills the gaps with spaces, a misplaced or stray character fails
 * the test as surely as a wrong value. The remaining tests cover the column headings, the cycle of
 * views and the block mark.
 */
#include "odx/core/list_rows.h"

#include <gtest/gtest.h>

namespace odx {
namespace {

// Gives the fields values that differ from a cleared entry's, so that a column showing a default
// by mistake is noticed.
dirfile::DirectoryEntry Sample() {
    dirfile::DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    entry.Name.Set("NORTHWIND TRADING POST");
    entry.PhoneNumber.Set("1-555-0142");
    // Stored as a code, not a speed: 8 is listed as 115200. Parity 2 likewise becomes the E of
    // "E70", while the data and stop bits are shown as the digits stored.
    entry.BaudRate = 8;
    entry.Parity = 2;
    entry.DataBits = 7;
    entry.StopBits = 0;
    entry.Duplex = 1;
    entry.Port = 3;
    entry.Script.Set("NWIND");
    entry.LastCallDate.Set("03/14/93");
    entry.TotalCalls = 1234;
    // Codes again: 22 is listed as ADM 31, protocol 8 as COMPUSERVE B+ and mode 1 as DIRECT.
    entry.Emulation = 22;
    entry.Protocol = 8;
    entry.Mode = 1;
    entry.MacroFile.Set("NWMAC");
    entry.KeyboardFile.Set("NWKEY");
    entry.NoteFile.Set("NWNOTE");
    return entry;
}

// Builds an expected row from (position, text) pieces.
std::string Row(std::initializer_list<std::pair<int, std::string_view>> pieces) {
    std::string row(kRowWidth, ' ');
    for (const auto& [at, text] : pieces) {
        // Overwrites exactly as many characters as the piece has, so later positions do not shift.
        row.replace(at, text.size(), text);
    }
    return row;
}

TEST(ListRow, LaysOutEachView) {
    const dirfile::DirectoryEntry entry = Sample();
    // The index counts from 0 and the number shown from 1, right-aligned in three places: index 6
    // gives "  7". The phone number is right-aligned too, its 10 characters running from 41 to 50.
    EXPECT_EQ(ListRow(entry, 6, false, ListView::ViewLine), Row({{1, "  7"},
                                                                 {5, "NORTHWIND TRADING POST"},
                                                                 {41, "1-555-0142"},
                                                                 {52, "115200"},
                                                                 {59, "E70"},
                                                                 {63, "H"},
                                                                 {65, "3"},
                                                                 {68, "NWIND"}}));
    // The third argument puts the mark character in position 0, which is otherwise a space.
    EXPECT_EQ(ListRow(entry, 199, true, ListView::ViewCalls), Row({{0, "\x10"},
                                                                   {1, "200"},
                                                                   {5, "NORTHWIND TRADING POST"},
                                                                   {32, "1234"},
                                                                   {39, "03/14/93"},
                                                                   {50, "ADM 31"},
                                                                   {61, "COMPUSERVE B+"}}));
    EXPECT_EQ(ListRow(entry, 41, false, ListView::ViewFiles), Row({{1, " 42"},
                                                                   {5, "NORTHWIND TRADING POST"},
                                                                   {35, "DIRECT"},
                                                                   {44, "NWMAC"},
                                                                   {55, "NWKEY"},
                                                                   {66, "NWNOTE"}}));
}

// A cleared entry still shows its settings, but its text columns stay blank. Right-aligned values
// start further along when they are shorter: 2400 at 54 where 115200 starts at 52, both ending at
// 57.
TEST(ListRow, ShowsABlankEntryWithItsDefaults) {
    dirfile::DirectoryEntry blank;
    dirfile::ClearEntry(blank);
    EXPECT_EQ(ListRow(blank, 0, false, ListView::ViewLine),
              Row({{1, "  1"}, {54, "2400"}, {59, "N81"}, {63, "F"}, {65, "D"}}));
    EXPECT_EQ(ListRow(blank, 0, false, ListView::ViewCalls),
              Row({{1, "  1"}, {35, "0"}, {39, "00/00/00"}, {50, "ANSI"}, {61, "XMODEM"}}));
    EXPECT_EQ(ListRow(blank, 0, false, ListView::ViewFiles), Row({{1, "  1"}, {36, "MODEM"}}));
}

TEST(ListRow, FullFieldsFitTheirColumns) {
    dirfile::DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    // The widest name covers 5 to 28 and the widest number 31 to 50, so two spaces still part
    // them.
    entry.Name.Set(std::string(24, 'N'));
    entry.PhoneNumber.Set(std::string(20, '9'));
    entry.Script.Set(std::string(8, 'S'));
    // The largest signed 16-bit value; its five digits start at 31 and end at 35, where the single
    // 0 of a blank entry stands.
    entry.TotalCalls = 32767;
    // Code 0 is listed as NONE, whereas a cleared entry shows XMODEM.
    entry.Protocol = 0;
    EXPECT_EQ(ListRow(entry, 9, false, ListView::ViewLine), Row({{1, " 10"},
                                                                 {5, std::string(24, 'N')},
                                                                 {31, std::string(20, '9')},
                                                                 {54, "2400"},
                                                                 {59, "N81"},
                                                                 {63, "F"},
                                                                 {65, "D"},
                                                                 {68, std::string(8, 'S')}}));
    EXPECT_EQ(ListRow(entry, 9, false, ListView::ViewCalls), Row({{1, " 10"},
                                                                  {5, std::string(24, 'N')},
                                                                  {31, "32767"},
                                                                  {39, "00/00/00"},
                                                                  {50, "ANSI"},
                                                                  {61, "NONE"}}));
}

TEST(ColumnHeader, LinesUpWithTheColumnsAndTurnsRound) {
    // The header stands at row position 31.
    EXPECT_EQ(std::string(ColumnHeader(ListView::ViewLine)).find("NUMBER") + 31 + 5, 50u);
    // This heading and the next are left-aligned, so their first letters must stand where the
    // column starts. For NUMBER above, the added 5 reaches its last letter, because phone numbers
    // end at 50.
    EXPECT_EQ(std::string(ColumnHeader(ListView::ViewCalls)).find("TERMINAL") + 31, 50u);
    EXPECT_EQ(std::string(ColumnHeader(ListView::ViewFiles)).find("NOTE FILE") + 31, 66u);
    // Three steps lead back to the first view.
    ListView view = ListView::ViewLine;
    view = NextView(view);
    EXPECT_EQ(view, ListView::ViewCalls);
    view = NextView(view);
    EXPECT_EQ(view, ListView::ViewFiles);
    EXPECT_EQ(NextView(view), ListView::ViewLine);
}

TEST(ShowsBlockMark, OnlyInsideABlockThatExists) {
    EditorState state;
    state.BlockStart = 3;
    state.BlockEnd = 5;
    // The positions alone are not enough: 4 lies between start and end, but no block has been
    // begun.
    EXPECT_FALSE(ShowsBlockMark(state, 4));
    state.MarkState = MarkState::Marking;
    EXPECT_FALSE(ShowsBlockMark(state, 2));
    // Both ends belong to the block, so 3 and 5 are marked while 2 and 6 are not.
    EXPECT_TRUE(ShowsBlockMark(state, 3));
    EXPECT_TRUE(ShowsBlockMark(state, 5));
    state.MarkState = MarkState::Marked;
    EXPECT_FALSE(ShowsBlockMark(state, 6));
}

}  // namespace
}  // namespace odx
