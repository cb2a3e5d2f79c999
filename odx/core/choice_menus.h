#pragma once
// The choice menus of the entry form: where each opens, its items with their hot keys, and the
// code that each item chooses. The TERMINAL menu has a first level of eight groups, each with a
// sub-menu of terminals.

#include <span>
#include <string_view>

namespace odx {

struct ChoiceItem {
    std::string_view text;
    char hotKey;
    int code;
};

// A menu window on the screen (rows and columns inclusive, frame included) and its items.
struct ChoiceMenu {
    int top;
    int left;
    int bottom;
    int right;
    std::span<const ChoiceItem> items;
};

const ChoiceMenu& BaudMenu();
const ChoiceMenu& ParityMenu();
const ChoiceMenu& DuplexMenu();
const ChoiceMenu& PortMenu();
const ChoiceMenu& ProtocolMenu();
const ChoiceMenu& ModeMenu();

// The first level of the TERMINAL menu: one item per group, whose code is the group's number.
const ChoiceMenu& TerminalGroupMenu();
// The sub-menu of a group (0 to 7).
const ChoiceMenu& TerminalSubMenu(int group);
// The group that holds a terminal code; 0 for a code in none.
int TerminalGroupOf(int code);

// The position of `code` among the items, or -1.
int ItemOfCode(const ChoiceMenu& menu, int code);

}  // namespace odx
