/*
 * Checks the 25 by 80 grid of character and attribute cells that Screen keeps in memory: what it
 * starts with, how writes and fills are clipped at its edges, and which half of a cell an
 * operation changes. No terminal is needed, since showing the screen is left to an attached
 * callback.
 */
#include "platform/pc/screen.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(Screen, StartsBlankInGreyOnBlack) {
    Screen screen;
    EXPECT_EQ(screen.At(0, 0), (Cell{' ', 0x07}));
    EXPECT_EQ(screen.At(24, 79), (Cell{' ', 0x07}));
    EXPECT_EQ(screen.Row(12), std::string(80, ' '));
}

TEST(Screen, WriteCutsAtTheEndOfTheRowAndSkipsPlacesOffTheScreen) {
    Screen screen;
    // Columns 77 to 79 take A, B and C; D and E are dropped, not wrapped onto row 4.
    screen.Write(3, 77, "ABCDE", 0x1F);
    EXPECT_EQ(screen.Text(3, 77, 3), "ABC");
    EXPECT_EQ(screen.At(4, 0).character, ' ');
    screen.Write(-1, 0, "X", 0x1F);
    screen.Write(25, 0, "X", 0x1F);
    // X and Y fall at columns -2 and -1, so Z is the first to land, at column 0.
    screen.Write(5, -2, "XYZ", 0x4F);
    EXPECT_EQ(screen.At(5, 0), (Cell{'Z', 0x4F}));
    EXPECT_EQ(screen.At(99, 99), (Cell{' ', 0x07}));
}

TEST(Screen, PaintAndWriteCharactersChangeOneHalfOfTheCell) {
    Screen screen;
    screen.Write(1, 2, "ON/OFF", 0x1F);
    screen.Paint(1, 2, 2, 0x1E);
    EXPECT_EQ(screen.At(1, 2), (Cell{'O', 0x1E}));
    EXPECT_EQ(screen.At(1, 4), (Cell{'/', 0x1F}));
    screen.WriteCharacters(1, 2, "ab");
    EXPECT_EQ(screen.At(1, 3), (Cell{'b', 0x1E}));
}

TEST(Screen, FillIsInclusiveAndClipped) {
    Screen screen;
    // Rows 23 to 30 and columns 78 to 90 are cut to rows 23 to 24 and columns 78 to 79.
    screen.Fill(23, 78, 30, 90, Cell{0xB0, 0x1F});
    EXPECT_EQ(screen.At(23, 78), (Cell{0xB0, 0x1F}));
    EXPECT_EQ(screen.At(24, 79), (Cell{0xB0, 0x1F}));
    EXPECT_EQ(screen.At(22, 79), (Cell{' ', 0x07}));
    EXPECT_EQ(screen.At(23, 77), (Cell{' ', 0x07}));
}

TEST(Screen, ClearBlanksEveryCellInTheAttribute) {
    Screen screen;
    screen.Write(7, 7, "TEXT", 0x4F);
    screen.Clear(0x1F);
    EXPECT_EQ(screen.At(7, 7), (Cell{' ', 0x1F}));
    EXPECT_EQ(screen.At(0, 0), (Cell{' ', 0x1F}));
}

TEST(Screen, RefreshCallsTheAttachedBackEnd) {
    Screen screen;
    int shown = 0;
    // With no presenter attached this must do nothing, so the count ends at 1.
    screen.Refresh();
    screen.AttachPresenter([&] { ++shown; });
    screen.Refresh();
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace pc
