#pragma once
// Vertical bar menus with hot keys and nested sub-menus.
//
// Each item is drawn on its own row inside the frame, one blank before its text; the bar
// (the selected item) is in the bar attribute. Up and Down move the bar (round the ends),
// Home and End to the first and last item, Enter chooses, Esc cancels (when allowed). A hot
// key (letters without regard to case) chooses its item at once; when several items share
// it, each press moves the bar to the next of them and Enter chooses.
//
// Choosing an item that has a sub-menu opens that sub-menu in its own frame; choosing there
// ends both menus with the sub-menu item's id, and Esc there cancels both.
//
//   kit::Menu parity({9, 31, 15, 39},
//                    {{"NONE", 'N', 0}, {"ODD", 'O', 1}, {"EVEN", 'E', 2},
//                     {"MARK", 'M', 3}, {"SPACE", 'S', 4}},
//                    {.frame_attribute = 0x1F, .text_attribute = 0x1F,
//                     .bar_attribute = 0x71, .shadow = true});
//   std::optional<int> code = parity.Run(kit, current_code);   // nullopt: Esc
//
// The bar starts on the item whose id is the starting id; a sub-menu group whose sub-menu
// holds that id starts the bar on the group (and the sub-menu, when opened, on the item);
// with no such item, on the first. A framed menu opens a window (restored when Run
// returns); a frameless one (Border::None) draws in place and leaves its items drawn.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/frame.h"
#include "platform/kit/kit.h"
#include "platform/kit/rect.h"

namespace kit {

struct MenuItem {
    std::string text;
    uint8_t hot_key = 0;  // 0: none
    int id = 0;           // what Run gives when this item is chosen
    std::vector<MenuItem> submenu;
    Rect submenu_frame{};
};

struct MenuStyle {
    Border border = Border::Double;
    uint8_t frame_attribute = 0x07;
    uint8_t text_attribute = 0x07;
    uint8_t bar_attribute = 0x70;
    uint8_t hot_attribute = 0;  // marks each item's hot key when not 0
    bool shadow = false;
    std::string title;  // centred on the top border
    uint8_t title_attribute = 0x07;
    int bar_width = 0;  // 0: the whole inside
    bool allow_escape = true;
};

class Menu {
  public:
    Menu(const Rect& frame, std::vector<MenuItem> items, MenuStyle style);

    // Runs the menu: the chosen item's id, or nothing after Esc.
    std::optional<int> Run(Kit& kit, int start_id);

    // The items, to change between runs (a frameless menu whose texts are edited in place).
    std::vector<MenuItem>& items() { return items_; }

  private:
    int StartIndex(int start_id) const;
    // The item a hot key selects from `from` on: -1 for none; `only` tells whether it is
    // the only item with that hot key.
    int HotItem(uint16_t key, int from, bool* only) const;
    void Draw(Kit& kit, const class BarList& bar) const;
    std::optional<int> Choose(Kit& kit, int index, int start_id);

    Rect frame_;
    std::vector<MenuItem> items_;
    MenuStyle style_;
};

}  // namespace kit
