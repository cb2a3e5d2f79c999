/*
 * Draws the menu on a headless screen and reads back its texts, attributes and cursor, then checks
 * how the three colours are derived. DrawMenu receives a page number from 0, the beep flag and the
 * entries of that page. It clears the screen in cyan, puts the heading and commands at fixed
 * places and lists the entries in two columns of 19 rows. Places in the tests count from 1, and
 * two helpers turn them into the screen's own count from 0.
 */
#include "protmenu/menu_screen.h"

#include <gtest/gtest.h>

#include "platform/pc/headless.h"
#include "protmenu/tests/records.h"

namespace protmenu {
namespace {

// In the order normal, cyan and bright cyan: entries and the question use the first, the heading
// and most commands the second, the bottom line the third.
constexpr Colours kColours{0x07, 0x03, 0x0B};

// The text and attribute at a place counted from 1, as the menu counts.
std::string TextAt(const pc::Headless& pc, int column, int row, int count) {
    // Column comes before row here, but the screen wants the row first.
    return pc.screen.Text(row - 1, column - 1, count);
}
std::uint8_t AttributeAt(const pc::Headless& pc, int column, int row) {
    return pc.Attribute(row - 1, column - 1);
}

TEST(MenuScreen, HeadingAndCommandsStandAtTheirPlacesInTheirColours) {
    pc::Headless pc;
    DrawMenu(pc.screen, kColours, {0, true, {}});
    struct Case {
        int column, row;
        std::string text;
        std::uint8_t attribute;
    } const cases[] = {
        {34, 1, "PROTOCOL MENU", 0x03},
        {37, 2, "Page:  1 ", 0x03},
        {10, 23, "1 - Shell to DOS", 0x03},
        {37, 23, "Beep ON ", 0x03},
        {56, 23, "q - Quit", 0x03},
        {15, 25, "SPACE - Toggle BEEP               ESC - Swap pages", 0x0B},
        {30, 24, "Enter your choice:  ", 0x07},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextAt(pc, c.column, c.row, static_cast<int>(c.text.size())), c.text)
            << pc.Dump();
        // Looks at every cell, blanks included, so a gap inside a text must have the text's colour
        // too.
        for (int i = 0; i < static_cast<int>(c.text.size()); ++i) {
            EXPECT_EQ(AttributeAt(pc, c.column + i, c.row), c.attribute) << c.text << " at " << i;
        }
    }
    EXPECT_EQ(AttributeAt(pc, 1, 1), 0x03);  // the screen is cleared in cyan
    EXPECT_EQ(AttributeAt(pc, 80, 25), 0x03);
    EXPECT_EQ(pc.screen.cursor().row, 23);  // after "Enter your choice:  "
    EXPECT_EQ(pc.screen.cursor().column, 49);
}

TEST(MenuScreen, PageNumberAndBeepFlag) {
    pc::Headless pc;
    DrawMenu(pc.screen, kColours, {11, false, {}});
    // Page 11 is shown as 12. The number starts in the same column as a single digit and grows to
    // the right.
    EXPECT_EQ(TextAt(pc, 37, 2, 10), "Page:  12 ");
    EXPECT_EQ(TextAt(pc, 37, 23, 8), "Beep OFF");
}

TEST(MenuScreen, ThreeEntriesStandAtColumn15AndTheRestStaysEmpty) {
    pc::Headless pc;
    DrawMenu(pc.screen, kColours,
             {0,
              true,
              {testing::Entry('a', "Zap Send"), testing::Entry('b', "Zap Receive"),
               testing::Entry('=', "Kite")}});
    EXPECT_EQ(TextAt(pc, 1, 3, 30), "              a - Zap Send    ");
    EXPECT_EQ(TextAt(pc, 1, 4, 30), "              b - Zap Receive ");
    EXPECT_EQ(TextAt(pc, 1, 5, 30), "              = - Kite        ");
    EXPECT_EQ(AttributeAt(pc, 15, 3), 0x07);
    // "a - Zap Send" is 12 characters long, so from column 15 it ends at column 26.
    EXPECT_EQ(AttributeAt(pc, 26, 3), 0x07);
    EXPECT_EQ(AttributeAt(pc, 27, 3), 0x03);  // only the entry's own text is in normal
    for (int row = 6; row <= 21; ++row) {
        EXPECT_EQ(TextAt(pc, 1, row, 80), std::string(80, ' ')) << row;
    }
    // With three entries the second column must stay blank from its first row on.
    for (int row = 3; row <= 21; ++row) {
        EXPECT_EQ(TextAt(pc, 41, row, 40), std::string(40, ' ')) << row;
    }
}

TEST(MenuScreen, AFullPageFillsTwoColumnsOf19) {
    pc::Headless pc;
    DrawMenu(pc.screen, kColours, {0, true, testing::Entries(38)});
    EXPECT_EQ(TextAt(pc, 15, 3, 11), "* - Entry 1");
    EXPECT_EQ(TextAt(pc, 15, 21, 12), "f - Entry 19");
    // The first column takes entries 1 to 19 on rows 3 to 21; entry 20 starts again on row 3 at
    // column 45.
    EXPECT_EQ(TextAt(pc, 45, 3, 12), "g - Entry 20");
    EXPECT_EQ(TextAt(pc, 45, 21, 12), "z - Entry 38");
    EXPECT_EQ(TextAt(pc, 15, 22, 20), std::string(20, ' '));
    EXPECT_EQ(AttributeAt(pc, 45, 21), 0x07);
}

// The top bit is blink and is dropped, the background is kept, and the cyans replace the
// foreground. So 0x9E gives 0x1E for normal, then 0x13 and 0x1B on the same background 1.
TEST(Colours, ComeFromTheAttributeFoundWithoutItsBlink) {
    struct Case {
        std::uint8_t found, normal, cyan, brightCyan;
    } const cases[] = {
        {0x07, 0x07, 0x03, 0x0B},
        {0x9E, 0x1E, 0x13, 0x1B},
        {0x70, 0x70, 0x73, 0x7B},
    };
    for (const Case& c : cases) {
        const Colours colours = ColoursFrom(c.found);
        EXPECT_EQ(colours.normal, c.normal);
        EXPECT_EQ(colours.cyan, c.cyan);
        EXPECT_EQ(colours.brightCyan, c.brightCyan);
    }
}

}  // namespace
}  // namespace protmenu
