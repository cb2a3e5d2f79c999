/*
 * Builds the menus as constant tables and finds items in them by code. Small helpers turn the
 * shared code texts into items, each menu holds a span over one of the item arrays, and the
 * accessors return references to static objects, so both stay valid while the program runs.
 * Terminals take two steps: the code of a group item is the index into the table of sub-menus, and
 * the sub-menu's item carries the terminal code. The way back, from a terminal code to its group,
 * searches the sub-menus.
 */
#include "odx/core/choice_menus.h"

#include <array>

#include "dirfile/codes.h"
#include "odx/core/code_texts.h"

namespace odx {
namespace {

// An item whose text is the name of its code and whose hot key is given.
constexpr ChoiceItem Named(std::string_view name, int code, char hotKey) {
    return {name, hotKey, code};
}

// An item whose hot key is the first character of its name.
constexpr ChoiceItem Named(std::string_view name, int code) {
    // The name must not be empty, since front() needs a character.
    return {name, name.front(), code};
}

// The menu shows the text without its padding: code 1, "  1200", becomes the item "1200".
constexpr ChoiceItem Baud(int code, char hotKey) {
    return Named(WithoutLeadingBlanks(kBaudTexts[code]), code, hotKey);
}

// Items stand in code order, 0 to 8. Hot keys repeat: 1200, 19200 and 115200 share '1', so a key
// does not identify an item; the code does.
constexpr std::array<ChoiceItem, 9> kBaud = {Baud(0, '3'), Baud(1, '1'), Baud(2, '2'),
                                             Baud(3, '4'), Baud(4, '9'), Baud(5, '1'),
                                             Baud(6, '3'), Baud(7, '5'), Baud(8, '1')};

constexpr std::array<ChoiceItem, 5> kParity = {
    Named(dirfile::kParityNames[0], 0), Named(dirfile::kParityNames[1], 1),
    Named(dirfile::kParityNames[2], 2), Named(dirfile::kParityNames[3], 3),
    Named(dirfile::kParityNames[4], 4)};

constexpr std::array<ChoiceItem, 2> kDuplex = {Named(dirfile::kDuplexNames[0], 0),
                                               Named(dirfile::kDuplexNames[1], 1)};

// The names from code 1 on share their first letter, so these items take their digit as hot key:
// code 3 gives '3'. The sum yields a digit only up to code 9.
constexpr ChoiceItem Port(int code) {
    return Named(dirfile::kPortNames[code], code,
                 code == 0 ? dirfile::kPortNames[0].front() : static_cast<char>('0' + code));
}

constexpr std::array<ChoiceItem, 9> kPort = {Port(0), Port(1), Port(2), Port(3), Port(4),
                                             Port(5), Port(6), Port(7), Port(8)};

constexpr ChoiceItem Protocol(int code) {
    return Named(kProtocolTexts[code], code);
}

// The order shown is not the code order: XMODEM, code 4, is item 0, so a code must be turned into
// a position with ItemOfCode. Code 0, "NONE", has no item here and gives -1.
constexpr std::array<ChoiceItem, 18> kProtocol = {
    Protocol(4), Protocol(17), Protocol(5),  Protocol(11), Protocol(2),  Protocol(10),
    Protocol(8), Protocol(6),  Protocol(13), Protocol(7),  Protocol(18), Protocol(3),
    Protocol(1), Protocol(9),  Protocol(12), Protocol(14), Protocol(15), Protocol(16)};

constexpr std::array<ChoiceItem, 2> kMode = {Named(dirfile::kModeNames[0], 0),
                                             Named(dirfile::kModeNames[1], 1)};

// The codes must equal the positions in kSubMenus, because TerminalSubMenu takes the group number
// as index.
constexpr std::array<ChoiceItem, 8> kGroups = {{{"VT/ANSI...", 'V', 0},
                                                {"IBM...", 'I', 1},
                                                {"DG...", 'D', 2},
                                                {"ADDS...", 'A', 3},
                                                {"ADM...", 'A', 4},
                                                {"TVI...", 'T', 5},
                                                {"WYSE...", 'W', 6},
                                                {"MISC...", 'M', 7}}};

// Across the eight sub-menus each terminal code from 0 to 32 occurs once; a code entered twice
// would be credited to the first group that has it.
constexpr std::array<ChoiceItem, 7> kVtAnsi = {{{"VT 52", '5', 1},
                                                {"VT 100", '1', 2},
                                                {"VT 102", '0', 3},
                                                {"VT 220", '2', 4},
                                                {"VT 320", '3', 5},
                                                {"ANSI", 'A', 6},
                                                {"IBM PC", 'I', 7}}};
constexpr std::array<ChoiceItem, 3> kIbm = {
    {{"IBM 3101", '0', 13}, {"IBM 3161", '6', 14}, {"3270/950", '9', 24}}};
constexpr std::array<ChoiceItem, 3> kDg = {
    {{"DG D100", '1', 15}, {"DG D200", '2', 16}, {"DG D210", '0', 17}}};
constexpr std::array<ChoiceItem, 2> kAdds = {{{"ADDS 60", '6', 18}, {"ADDS 90", '9', 19}}};
// "ADD 31" is the item's own text; it chooses the ADM 31.
constexpr std::array<ChoiceItem, 3> kAdm = {
    {{"ADM 3A", 'A', 20}, {"ADM 5", '5', 21}, {"ADD 31", '1', 22}}};
// All seven items share the hot key 'T', and TVI 922 has code 11, outside the run 25 to 30.
constexpr std::array<ChoiceItem, 7> kTvi = {{{"TVI 910", 'T', 25},
                                             {"TVI 912", 'T', 26},
                                             {"TVI 920", 'T', 27},
                                             {"TVI 922", 'T', 11},
                                             {"TVI 925", 'T', 28},
                                             {"TVI 950", 'T', 29},
                                             {"TVI 955", 'T', 30}}};
constexpr std::array<ChoiceItem, 3> kWyse = {
    {{"WYSE 50", '5', 31}, {"WYSE 75", '7', 8}, {"WYSE 100", '1', 32}}};
constexpr std::array<ChoiceItem, 5> kMisc = {{{"TTY", 'T', 0},
                                              {"ATT 605", '6', 9},
                                              {"ATT 4410", '4', 10},
                                              {"HEATH 19", 'H', 12},
                                              {"ESPRIT 3", 'E', 23}}};

// The window spans its items plus two frame rows: nine baud rates from row 8 end at 8 + 9 + 1 =
// 18. An added item means moving the bottom row as well, here and in the menus below.
const ChoiceMenu kBaudMenu{8, 31, 18, 40, kBaud};
const ChoiceMenu kParityMenu{9, 31, 15, 39, kParity};
const ChoiceMenu kDuplexMenu{12, 31, 15, 38, kDuplex};
const ChoiceMenu kPortMenu{8, 31, 18, 41, kPort};
const ChoiceMenu kProtocolMenu{2, 31, 21, 47, kProtocol};
const ChoiceMenu kModeMenu{17, 31, 20, 40, kMode};
const ChoiceMenu kGroupMenu{11, 36, 20, 49, kGroups};

// Sub-menus open from row 11 down, at columns 36 to 47, as tall as their items need.
constexpr int kSubMenuTop = 11;
constexpr int kSubMenuLeft = 36;
constexpr int kSubMenuRight = 47;

constexpr ChoiceMenu SubMenu(std::span<const ChoiceItem> items) {
    // The extra 1 is the lower frame row: seven items end at 11 + 7 + 1 = 19, two items at 14.
    return {kSubMenuTop, kSubMenuLeft, kSubMenuTop + static_cast<int>(items.size()) + 1,
            kSubMenuRight, items};
}

// Index 3 is ADDS, as in kGroups; reordering one list without the other would open the wrong
// sub-menu.
const std::array<ChoiceMenu, 8> kSubMenus = {SubMenu(kVtAnsi), SubMenu(kIbm), SubMenu(kDg),
                                             SubMenu(kAdds),   SubMenu(kAdm), SubMenu(kTvi),
                                             SubMenu(kWyse),   SubMenu(kMisc)};

}  // namespace

const ChoiceMenu& BaudMenu() {
    return kBaudMenu;
}
const ChoiceMenu& ParityMenu() {
    return kParityMenu;
}
const ChoiceMenu& DuplexMenu() {
    return kDuplexMenu;
}
const ChoiceMenu& PortMenu() {
    return kPortMenu;
}
const ChoiceMenu& ProtocolMenu() {
    return kProtocolMenu;
}
const ChoiceMenu& ModeMenu() {
    return kModeMenu;
}
const ChoiceMenu& TerminalGroupMenu() {
    return kGroupMenu;
}

const ChoiceMenu& TerminalSubMenu(int group) {
    // A group outside 0 to 7 falls back to sub-menu 0 instead of indexing past the array.
    const bool known = group >= 0 && group < static_cast<int>(kSubMenus.size());
    return kSubMenus[known ? static_cast<std::size_t>(group) : 0];
}

// Code 8, WYSE 75, gives group 6 and code 0, TTY, gives 7. A result of 0 means either VT/ANSI or
// an unknown code.
int TerminalGroupOf(int code) {
    for (std::size_t group = 0; group < kSubMenus.size(); ++group) {
        if (ItemOfCode(kSubMenus[group], code) >= 0) {
            return static_cast<int>(group);
        }
    }
    return 0;
}

int ItemOfCode(const ChoiceMenu& menu, int code) {
    for (std::size_t n = 0; n < menu.items.size(); ++n) {
        if (menu.items[n].code == code) {
            return static_cast<int>(n);
        }
    }
    return -1;
}

}  // namespace odx
