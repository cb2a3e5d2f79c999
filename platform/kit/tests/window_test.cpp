/*
 * Opens windows on a headless screen and checks the cells, attributes and cursor they leave.
 * Rectangles are given as top, left, bottom, right, with both ends included. Window positions
 * count from inside the frame and TextAt positions from the corner of the screen, so expected
 * places are the inside's corner plus the given row and column. Several tests fill or copy the
 * screen first, to show what a window must not change or must put back.
 */
#include "platform/kit/window.h"

#include <gtest/gtest.h>

#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"

namespace kit {
namespace {

using testing::AllAttribute;
using testing::TextAt;

class WindowTest : public ::testing::Test {
  protected:
    pc::Headless pc;
    Kit kit{pc.devices()};
};

TEST_F(WindowTest, DoubleFrameWithItsCornersAndClearedInside) {
    // The dots show that the inside is really blanked and that columns 0 and 79, just outside the
    // frame, are left alone.
    pc.screen.Fill(0, 0, 24, 79, {'.', 0x07});
    Window window(kit, {13, 1, 15, 78}, {Border::Double, 0x4F, 0x4E, false});
    EXPECT_EQ(TextAt(pc, 13, 1, 3), "\xC9\xCD\xCD");
    EXPECT_EQ(TextAt(pc, 13, 76, 3), "\xCD\xCD\xBB");
    EXPECT_EQ(TextAt(pc, 14, 1, 1), "\xBA");
    EXPECT_EQ(TextAt(pc, 14, 78, 1), "\xBA");
    EXPECT_EQ(TextAt(pc, 15, 1, 1), "\xC8");
    EXPECT_EQ(TextAt(pc, 15, 78, 1), "\xBC");
    EXPECT_EQ(TextAt(pc, 14, 2, 76), std::string(76, ' '));
    EXPECT_TRUE(AllAttribute(pc, 13, 1, 78, 0x4F));
    EXPECT_TRUE(AllAttribute(pc, 14, 2, 76, 0x4E));
    EXPECT_EQ(TextAt(pc, 14, 0, 1), ".");
    EXPECT_EQ(TextAt(pc, 14, 79, 1), ".");
}

TEST_F(WindowTest, SingleFrame) {
    Window window(kit, {2, 2, 4, 5}, {Border::Single, 0x1F, 0x1F, false});
    EXPECT_EQ(TextAt(pc, 2, 2, 4), "\xDA\xC4\xC4\xBF");
    EXPECT_EQ(TextAt(pc, 3, 2, 4), "\xB3  \xB3");
    EXPECT_EQ(TextAt(pc, 4, 2, 4), "\xC0\xC4\xC4\xD9");
}

TEST_F(WindowTest, ShadowDarkensTwoColumnsRightAndOneRowBelowKeepingCharacters) {
    // A patterned background makes it visible that a shadow changes the attribute and keeps the
    // character.
    pc.screen.Fill(0, 0, 24, 79, {0xB0, 0x1F});
    Window window(kit, {5, 7, 22, 47}, {Border::Double, 0x1E, 0x1F, true});
    EXPECT_EQ(pc.Attribute(5, 48), 0x1F);  // the top row casts no shadow beside it
    EXPECT_TRUE(AllAttribute(pc, 6, 48, 2, kShadowAttribute));
    EXPECT_TRUE(AllAttribute(pc, 22, 48, 2, kShadowAttribute));
    // The row below is darkened from two columns right of the left edge to two past the right
    // edge: 9 to 49, 41 cells.
    EXPECT_TRUE(AllAttribute(pc, 23, 9, 41, kShadowAttribute));
    EXPECT_EQ(pc.Attribute(23, 8), 0x1F);
    EXPECT_EQ(pc.Attribute(23, 50), 0x1F);
    EXPECT_EQ(pc.screen.At(23, 20).character, 0xB0);
    EXPECT_EQ(pc.screen.At(10, 49).character, 0xB0);
}

TEST_F(WindowTest, ClosingRestoresWhatLayBeneathShadowAndCursorIncluded) {
    pc.screen.Fill(0, 0, 24, 79, {0xB0, 0x1F});
    pc.screen.Write(10, 10, "UNDER", 0x2B);
    pc.screen.MoveCursor(3, 4);
    // The cursor starts hidden because PlaceCursor shows it; closing must undo both the move and
    // the showing.
    pc.screen.ShowCursor(false);
    pc::Screen::Cells before = pc.screen.cells();
    {
        // The inner block closes the window through its destructor, not by a call to Close.
        Window window(kit, {8, 8, 12, 30}, {Border::Double, 0x1E, 0x1F, true});
        window.Write(0, 0, "OVER");
        window.PlaceCursor(0, 4);
        EXPECT_EQ(kit.open_windows(), 1);
    }
    EXPECT_EQ(pc.screen.cells(), before);
    EXPECT_EQ(pc.screen.cursor().row, 3);
    EXPECT_FALSE(pc.screen.cursor().visible);
    EXPECT_EQ(kit.open_windows(), 0);
}

TEST_F(WindowTest, ClosingAWindowClosesTheOnesOpenedAfterIt) {
    pc::Screen::Cells before = pc.screen.cells();
    // The two windows overlap, so the screen can only come back if the upper one is undone before
    // the lower.
    Window lower(kit, {2, 2, 10, 40}, {});
    Window upper(kit, {5, 5, 15, 60}, {});
    lower.Close();
    EXPECT_FALSE(upper.open());
    EXPECT_EQ(pc.screen.cells(), before);
    upper.Close();  // already closed: nothing happens
    EXPECT_EQ(pc.screen.cells(), before);
}

TEST_F(WindowTest, CloseAllPutsTheWholeScreenBack) {
    pc::Screen::Cells before = pc.screen.cells();
    Window a(kit, {2, 2, 10, 40}, {Border::Single, 0x1F, 0x1F, true});
    Window b(kit, {5, 5, 15, 60}, {});
    // The Window objects outlive this call, and their destructors later find nothing left to
    // close.
    kit.CloseAll();
    EXPECT_EQ(pc.screen.cells(), before);
    EXPECT_EQ(kit.open_windows(), 0);
}

TEST_F(WindowTest, TextIsPlacedInsideTheFrameAndCut) {
    Window window(kit, {6, 10, 22, 40}, {Border::Double, 0x1E, 0x1F, false});
    window.Write(1, 2, "A-");
    EXPECT_EQ(TextAt(pc, 8, 13, 2), "A-");
    EXPECT_EQ(pc.Attribute(8, 13), 0x1F);
    // The inside is 29 columns wide, so 29 - 25 = 4 characters fit, in columns 36 to 39. The
    // border at column 40 must survive.
    window.Write(3, 25, "0123456789", 0x1E);
    EXPECT_EQ(TextAt(pc, 10, 36, 5), "0123\xBA");
    EXPECT_EQ(pc.Attribute(10, 40), 0x1E);
    // A row below the inside is skipped without an error.
    window.Write(99, 0, "nowhere");
}

TEST_F(WindowTest, ClearingTheInsideOrOneRow) {
    Window window(kit, {1, 19, 5, 59}, {Border::Double, 0x1F, 0x1F, true});
    window.Centre(1, "Reading Entry #  1");
    window.Centre(2, "second");
    // Inside row 1 is screen row 3. The text on the next row has to stay, at column 20 + (39 - 6)
    // / 2 = 36.
    window.ClearRow(1);
    EXPECT_EQ(TextAt(pc, 3, 20, 39), std::string(39, ' '));
    EXPECT_EQ(TextAt(pc, 4, 36, 6), "second");
    window.Clear();
    EXPECT_EQ(TextAt(pc, 4, 20, 39), std::string(39, ' '));
    // Clear blanks the inside only; the corner of the frame is still there.
    EXPECT_EQ(TextAt(pc, 1, 19, 1), "\xC9");
}

TEST_F(WindowTest, CentredText) {
    Window window(kit, {6, 10, 22, 40}, {Border::Double, 0x1E, 0x1F, false});
    window.Centre(0, "DIALING CODES");  // 29 columns inside: 8 blanks before
    EXPECT_EQ(TextAt(pc, 7, 11, 29), "        DIALING CODES        ");
    // (29 - 15) / 2 = 7 blanks come before the text, which puts it at column 11 + 7 = 18.
    window.Centre(13, "<Enter> to edit");
    EXPECT_EQ(TextAt(pc, 20, 18, 15), "<Enter> to edit");
}

TEST_F(WindowTest, TitleSitsCentredInTheTopBorderAndTextsOnTheBottom) {
    Window window(kit, {5, 7, 22, 47}, {Border::Double, 0x1E, 0x1F, false});
    window.Title("\xB5 Revise Entry 12 \xC6", 0x1E);
    // 41 columns wide, 19 characters: from column 11 of the window.
    EXPECT_EQ(TextAt(pc, 5, 18, 19), "\xB5 Revise Entry 12 \xC6");
    EXPECT_EQ(TextAt(pc, 5, 17, 1), "\xCD");
    // Border columns count from the corner, so column 4 is screen column 7 + 4 = 11.
    window.WriteOnBorder(Edge::Bottom, 4, "[F9 - Abort]", 0x1B);
    EXPECT_EQ(TextAt(pc, 22, 11, 12), "[F9 - Abort]");
    EXPECT_EQ(pc.Attribute(22, 11), 0x1B);
    // (41 - 5) / 2 = 18 columns from the corner at 7 gives column 25.
    window.CentreOnBorder(Edge::Bottom, "{ X }", 0x5F);
    EXPECT_EQ(TextAt(pc, 22, 25, 5), "{ X }");
}

// The end characters depend on both the frame's line and the rule's line, so all four pairings of
// single and double are checked.
TEST_F(WindowTest, RulesJoinTheFrame) {
    Window main(kit, {0, 0, 24, 79}, {Border::Double, 0x1F, 0x1F, false});
    main.Rule(1, Border::Single, 0x1F);  // screen row 2
    EXPECT_EQ(TextAt(pc, 2, 0, 3), "\xC7\xC4\xC4");
    EXPECT_EQ(TextAt(pc, 2, 78, 2), "\xC4\xB6");
    Window codes(kit, {6, 10, 22, 40}, {Border::Double, 0x1E, 0x1F, false});
    codes.Rule(1, Border::Double, 0x1E);  // screen row 8, 29 characters inside
    EXPECT_EQ(TextAt(pc, 8, 10, 31), "\xCC" + std::string(29, '\xCD') + "\xB9");
    Window single(kit, {2, 2, 8, 20}, {Border::Single, 0x1F, 0x1F, false});
    single.Rule(2, Border::Single, 0x1F);
    single.Rule(3, Border::Double, 0x1F);
    EXPECT_EQ(TextAt(pc, 5, 2, 1), "\xC3");
    EXPECT_EQ(TextAt(pc, 5, 20, 1), "\xB4");
    EXPECT_EQ(TextAt(pc, 6, 2, 1), "\xC6");
    EXPECT_EQ(TextAt(pc, 6, 20, 1), "\xB5");
}

TEST_F(WindowTest, FramelessWindowUsesItsWholeRectangle) {
    // A single row works as a window because no border takes up space: row 23 is itself the
    // inside.
    Window bar(kit, {23, 0, 23, 79}, {Border::None, 0x2B, 0x2B, false});
    bar.Centre(0, "Alt-X Exit", 0x1B);
    EXPECT_EQ(TextAt(pc, 23, 35, 10), "Alt-X Exit");
    EXPECT_EQ(pc.Attribute(23, 0), 0x2B);
    EXPECT_EQ(pc.Attribute(23, 35), 0x1B);
    EXPECT_EQ(bar.inside(), (Rect{23, 0, 23, 79}));
}

// Places are worked out on a screen of 25 rows and 80 columns, with an odd spare row or column
// going below or to the right. For 8 by 61 the top is (25 - 8) / 2 = 8 and the left (80 - 61) / 2
// = 9. CentredAcross takes the top and bottom rows as given and centres only the width.
TEST(Rects, CentredPlacement) {
    EXPECT_EQ(Centred(8, 61), (Rect{8, 9, 15, 69}));
    EXPECT_EQ(Centred(3, 41), (Rect{11, 19, 13, 59}));
    EXPECT_EQ(CentredAcross(1, 5, 41), (Rect{1, 19, 5, 59}));
    EXPECT_EQ(CentredAcross(1, 20, 51), (Rect{1, 14, 20, 64}));
}

}  // namespace
}  // namespace kit
