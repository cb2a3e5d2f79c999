/*
 * Checks the tables behind the choice menus: window sizes, item texts, hot keys and the code each
 * item stands for. The first test runs the plain menus through one loop. The other two go through
 * the terminal sub-menus, where a code must also lead back to its group and to the name shown for
 * it.
 */
#include "odx/core/choice_menus.h"

#include <gtest/gtest.h>

#include <set>

#include "odx/core/working_copy.h"

namespace odx {
namespace {

TEST(ChoiceMenus, EachMenuFitsItsWindowAndOffersEveryCodeOnce) {
    struct Case {
        const char* name;
        const ChoiceMenu& menu;
        int codes;  // the menu offers codes 0 to codes - 1, or 1 to 18 for the protocols
    };
    const Case cases[] = {
        {"baud", BaudMenu(), 9},          {"parity", ParityMenu(), 5},
        {"duplex", DuplexMenu(), 2},      {"port", PortMenu(), 9},
        {"mode", ModeMenu(), 2},          {"groups", TerminalGroupMenu(), 8},
        {"protocol", ProtocolMenu(), 19},
    };
    for (const Case& c : cases) {
        // The frame takes the top and bottom rows, so the rows strictly between them must equal
        // the number of items.
        EXPECT_EQ(c.menu.bottom - c.menu.top - 1, static_cast<int>(c.menu.items.size())) << c.name;
        std::set<int> codes;
        for (const ChoiceItem& item : c.menu.items) {
            codes.insert(item.code);
            EXPECT_LE(static_cast<int>(item.text.size()), c.menu.right - c.menu.left - 1)
                << item.text;
        }
        // A set drops duplicates, so equal sizes mean that no code occurs twice. It is also
        // sorted, so its last element is the highest code: 8 for the baud menu.
        EXPECT_EQ(codes.size(), c.menu.items.size()) << c.name;
        EXPECT_EQ(*codes.rbegin(), c.codes - 1) << c.name;
    }
    EXPECT_EQ(ItemOfCode(ProtocolMenu(), 0), -1);  // NONE has no item: the bar starts on XMODEM
    EXPECT_EQ(ProtocolMenu().items[0].text, "XMODEM");
}

TEST(TerminalMenu, EveryTerminalBelongsToExactlyOneGroup) {
    // Shared by all the groups, so the insert below also fails for a code that an earlier group
    // has already offered.
    std::set<int> codes;
    for (int group = 0; group < 8; ++group) {
        const ChoiceMenu& sub = TerminalSubMenu(group);
        EXPECT_EQ(sub.top, 11);
        EXPECT_EQ(sub.bottom, 12 + static_cast<int>(sub.items.size()));
        for (const ChoiceItem& item : sub.items) {
            EXPECT_TRUE(codes.insert(item.code).second) << item.text;
            EXPECT_EQ(TerminalGroupOf(item.code), group) << item.text;
        }
    }
    EXPECT_EQ(codes.size(), 33u);
    // With the top on row 11, these bottom rows stand for 7, 2 and 5 items.
    EXPECT_EQ(TerminalSubMenu(0).bottom, 19);
    EXPECT_EQ(TerminalSubMenu(3).bottom, 14);
    EXPECT_EQ(TerminalSubMenu(7).bottom, 17);
}

TEST(TerminalMenu, ItemTextsAndTheNamesStored) {
    struct Case {
        int group;
        int item;
        const char* text;
        // Need not be the first letter: "VT 52" answers to '5'.
        char hotKey;
        int code;
        // Compared with TerminalChoice, not with the menu item, because the two spellings can
        // differ: code 1 is "VT 52" in the menu and "VT52" here.
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, "VT 52", '5', 1, "VT52"},
        {0, 6, "IBM PC", 'I', 7, "IBM PC"},
        {1, 2, "3270/950", '9', 24, "3270/950"},
        {4, 2, "ADD 31", '1', 22, "ADM 31"},
        {5, 3, "TVI 922", 'T', 11, "TVI 922"},
        {6, 1, "WYSE 75", '7', 8, "WYSE 75"},
        {7, 0, "TTY", 'T', 0, "TTY"},
        {7, 4, "ESPRIT 3", 'E', 23, "ESPRIT 3"},
    };
    for (const Case& c : cases) {
        const ChoiceItem& item = TerminalSubMenu(c.group).items[c.item];
        EXPECT_EQ(item.text, c.text);
        EXPECT_EQ(item.hotKey, c.hotKey) << c.text;
        EXPECT_EQ(item.code, c.code) << c.text;
        EXPECT_EQ(TerminalChoice(item.code).text, c.shown);
    }
}

}  // namespace
}  // namespace odx
