/*
 * Runs menus on a headless PC with scripted keys and checks the chosen id, the screen text and the
 * attributes. The keys are queued before Run is called, since Run reads them until the menu ends.
 * A function queued with Then looks at the screen between two keys, while the menu is still up.
 * Results are item ids, not positions, and an empty optional means the menu was cancelled.
 */
#include "platform/kit/menu.h"

#include <gtest/gtest.h>

#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using testing::AllAttribute;
using testing::TextAt;

constexpr uint8_t kText = 0x1F;
constexpr uint8_t kBar = 0x71;
const MenuStyle kStyle{
    .frame_attribute = kText, .text_attribute = kText, .bar_attribute = kBar, .shadow = true};

// Ids equal positions here, 0 to 8, and the hot key is the first digit. So '1' is shared by 1200,
// 19200 and 115200 and '3' by 300 and 38400, while '2' belongs to 2400 alone. The frame leaves
// rows 9 to 17 for the nine items and columns 32 to 39 for the bar.
Menu BaudMenu() {
    const char* texts[] = {"300",   "1200",  "2400",  "4800",  "9600",
                           "19200", "38400", "57600", "115200"};
    std::vector<MenuItem> items;
    for (int code = 0; code < 9; ++code) {
        items.push_back({texts[code], static_cast<uint8_t>(texts[code][0]), code});
    }
    return Menu({8, 31, 18, 40}, items, kStyle);
}

// The three outer items carry id -1 and open a sub-menu; the ids a caller can get back sit on the
// inner items. The sub-menu frames share the outer frame's top left corner, so an open sub-menu
// covers the start of the outer list.
Menu TerminalMenu() {
    std::vector<MenuItem> vt = {{"VT 52", '5', 1},  {"VT 100", '1', 2}, {"VT 102", '0', 3},
                                {"VT 220", '2', 4}, {"VT 320", '3', 5}, {"ANSI", 'A', 6},
                                {"IBM PC", 'I', 7}};
    std::vector<MenuItem> adm = {{"ADM 3A", 'A', 20}, {"ADM 5", '5', 21}, {"ADD 31", '1', 22}};
    std::vector<MenuItem> misc = {{"TTY", 'T', 0}, {"ATT 605", '6', 9}};
    return Menu({11, 36, 20, 49},
                {{"VT/ANSI...", 'V', -1, vt, {11, 36, 19, 47}},
                 {"ADM...", 'A', -1, adm, {11, 36, 15, 47}},
                 {"MISC...", 'M', -1, misc, {11, 36, 14, 47}}},
                kStyle);
}

class MenuTest : public ::testing::Test {
  protected:
    pc::Headless pc;
    Kit kit{pc.devices()};
};

TEST_F(MenuTest, ItemsStandOneBlankInWithTheBarOnTheStartingItem) {
    Menu menu = BaudMenu();
    pc.keyboard.Then([&] {
        // The frame is 10 columns wide, 31 to 40: two corners and eight line characters.
        EXPECT_EQ(TextAt(pc, 8, 31, 10), "\xC9" + std::string(8, '\xCD') + "\xBB");
        EXPECT_EQ(TextAt(pc, 9, 32, 8), " 300    ");
        EXPECT_EQ(TextAt(pc, 17, 32, 8), " 115200 ");
        EXPECT_TRUE(AllAttribute(pc, 11, 32, 8, kBar));  // 2400, code 2
        EXPECT_TRUE(AllAttribute(pc, 10, 32, 8, kText));
        // The shadow lies one row below the frame and two columns to the right: row 19, columns 33
        // to 42.
        EXPECT_TRUE(AllAttribute(pc, 19, 33, 10, kShadowAttribute));
        EXPECT_FALSE(pc.screen.cursor().visible);
    });
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(menu.Run(kit, 2), 2);
}

TEST_F(MenuTest, ClosingPutsTheScreenBack) {
    pc::Screen::Cells before = pc.screen.cells();
    Menu menu = BaudMenu();
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(menu.Run(kit, 0), std::nullopt);
    EXPECT_EQ(pc.screen.cells(), before);
}

TEST_F(MenuTest, BarMovesRoundTheEnds) {
    struct Case {
        std::vector<uint16_t> keys;
        int chosen;
    };
    const Case cases[] = {
        {{kUp}, 8}, {{kDown}, 1}, {{kEnd, kDown}, 0}, {{kEnd}, 8}, {{kDown, kHome}, 0},
    };
    for (const Case& c : cases) {
        // A fresh machine for each case keeps keys and screen contents from carrying over to the
        // next one.
        pc::Headless local;
        Kit local_kit(local.devices());
        for (uint16_t key : c.keys) {
            local.keyboard.Push(key);
        }
        local.keyboard.Push(kEnter);
        EXPECT_EQ(BaudMenu().Run(local_kit, 0), c.chosen);
    }
}

// No Enter is queued: a hot key that only one item has ends the menu by itself.
TEST_F(MenuTest, UniqueHotKeyChoosesAtOnceInEitherCase) {
    Menu parity(
        {9, 31, 15, 39},
        {{"NONE", 'N', 0}, {"ODD", 'O', 1}, {"EVEN", 'E', 2}, {"MARK", 'M', 3}, {"SPACE", 'S', 4}},
        kStyle);
    pc.keyboard.Type("m");
    EXPECT_EQ(parity.Run(kit, 0), 3);
    pc.keyboard.Type("S");
    EXPECT_EQ(parity.Run(kit, 0), 4);
}

// A shared hot key only moves the bar to the next item that has it, so Enter is still needed. From
// 300 the four presses go to ids 1, 5, 8 and round to 1; id 5 stands on row 9 + 5 = 14.
TEST_F(MenuTest, SharedHotKeyStepsThroughItsItems) {
    Menu menu = BaudMenu();
    pc.keyboard.Type("1");  // 1200
    pc.keyboard.Type("1");  // 19200
    pc.keyboard.Then([&] { EXPECT_TRUE(AllAttribute(pc, 14, 32, 8, kBar)); });
    pc.keyboard.Type("1");  // 115200
    pc.keyboard.Type("1");  // 1200 again
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(menu.Run(kit, 0), 1);
}

TEST_F(MenuTest, OtherKeysAreIgnored) {
    Menu menu = BaudMenu();
    pc.keyboard.Type("x");
    pc.keyboard.Push(F(5));
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(menu.Run(kit, 4), 4);
}

TEST_F(MenuTest, EscIsRefusedWhenNotAllowed) {
    MenuStyle style = kStyle;
    style.allow_escape = false;
    // The ids 7 and 8 differ from the positions 0 and 1, so the result also shows that the
    // starting value is matched by id.
    Menu menu({2, 2, 5, 10}, {{"A", 'A', 7}, {"B", 'B', 8}}, style);
    pc.keyboard.Push(kEsc);
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(menu.Run(kit, 8), 8);
}

TEST_F(MenuTest, SubMenuOpensOnTheCurrentItemAndGivesItsId) {
    Menu menu = TerminalMenu();
    // Id 21 belongs to ADM 5, so the outer bar starts on the group that holds it, the second item
    // on row 13.
    pc.keyboard.Then([&] { EXPECT_TRUE(AllAttribute(pc, 13, 37, 12, kBar)); });  // ADM...
    pc.keyboard.Push(kEnter);
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 12, 37, 10), " ADM 3A   ");
        EXPECT_TRUE(AllAttribute(pc, 13, 37, 10, kBar));  // ADM 5, the current one
    });
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(menu.Run(kit, 21), 22);  // ADD 31
}

TEST_F(MenuTest, SubMenuOfAnotherGroupStartsOnItsFirstItem) {
    Menu menu = TerminalMenu();
    // 'V' is unique among the outer items, so it opens the sub-menu at once; the Enter that
    // follows chooses VT 52, id 1.
    pc.keyboard.Type("V");  // the current terminal (ADM 5) is not in VT/ANSI
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(menu.Run(kit, 21), 1);
}

// One Esc is enough for both levels, and both must give back the cells they covered.
TEST_F(MenuTest, EscInASubMenuCancelsTheWholeMenu) {
    pc::Screen::Cells before = pc.screen.cells();
    Menu menu = TerminalMenu();
    pc.keyboard.Type("m");
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(menu.Run(kit, 0), std::nullopt);
    EXPECT_EQ(pc.screen.cells(), before);
}

TEST_F(MenuTest, NoItemWithTheStartingIdStartsOnTheFirst) {
    Menu menu = BaudMenu();
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(menu.Run(kit, 77), 0);
}

TEST_F(MenuTest, TitleOnTheTopBorder) {
    Menu sort({5, 20, 11, 35},
              {{"NAME", 'N', 0},
               {"PHONE NUMBER", 'P', 1},
               {"BAUD RATE", 'B', 2},
               {"TOTAL CALLS", 'T', 3},
               {"LAST CALL", 'L', 4}},
              {.frame_attribute = 0x1E,
               .text_attribute = 0x1F,
               .bar_attribute = kBar,
               .shadow = true,
               .title = " SORT BY ",
               .title_attribute = 0x1E});
    // The frame is 16 columns wide and the title 9 characters, so it starts (16 - 9) / 2 = 3
    // columns in, at column 23, with border on both sides.
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 5, 22, 11), "\xCD SORT BY \xCD"); });
    pc.keyboard.Type("p");
    EXPECT_EQ(sort.Run(kit, 0), 1);
}

TEST_F(MenuTest, FramelessMenuDrawsInPlaceWithANarrowBar) {
    std::vector<MenuItem> codes;
    for (int i = 0; i < 10; ++i) {
        codes.push_back(
            {std::string("CODE ") + static_cast<char>('A' + i), static_cast<uint8_t>('A' + i), i});
    }
    Menu menu(
        {9, 14, 18, 38}, codes,
        {.border = Border::None, .text_attribute = kText, .bar_attribute = kBar, .bar_width = 20});
    // Item 3 stands on row 9 + 3 = 12, as there is no frame row above the items. The menu opens no
    // window, so its text and bar are still on the screen after Run returns.
    pc.keyboard.Type("d");
    EXPECT_EQ(menu.Run(kit, 0), 3);
    EXPECT_EQ(TextAt(pc, 9, 14, 8), " CODE A ");
    EXPECT_TRUE(AllAttribute(pc, 12, 14, 20, kBar));
    // The bar covers columns 14 to 33; the remaining five columns, 34 to 38, keep the text
    // attribute.
    EXPECT_TRUE(AllAttribute(pc, 12, 34, 5, kText));
    EXPECT_EQ(kit.open_windows(), 0);

    // The second Run must draw the new text, which shows that items are read again on a later run.
    menu.items()[3].text = "1-555";  // edited in place, then back to the menu
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(menu.Run(kit, 3), std::nullopt);
    EXPECT_EQ(TextAt(pc, 12, 14, 8), " 1-555  ");
}

TEST_F(MenuTest, HotKeysCanBeMarked) {
    MenuStyle style = kStyle;
    style.hot_attribute = 0x1E;
    Menu menu({2, 2, 5, 12}, {{"VT 102", '0', 3}, {"ANSI", 'A', 6}}, style);
    pc.keyboard.Then([&] {
        // Text starts one blank in, at column 4, so the '0' of VT 102 is at column 8.
        EXPECT_EQ(pc.Attribute(3, 8), kBar);  // the bar is not marked
        EXPECT_EQ(pc.Attribute(4, 4), 0x1E);  // the A of ANSI
        EXPECT_EQ(pc.Attribute(4, 5), kText);
    });
    pc.keyboard.Push(kDown);
    pc.keyboard.Then([&] { EXPECT_EQ(pc.Attribute(3, 8), 0x1E); });  // the 0 of VT 102
    pc.keyboard.Push(kEsc);
    menu.Run(kit, 3);
}

}  // namespace
}  // namespace kit
