#pragma once
// The menu screen, drawn afresh for every key: the title and page number, the page's entries
// in two columns of 19, the command line at the foot, and the cursor after "Enter your choice:".

#include <cstdint>
#include <vector>

#include "platform/pc/screen.h"
#include "protmenu/colours.h"
#include "protmenu/menu_record.h"

namespace protmenu {

struct MenuView {
    std::uint8_t page = 0;  // counted from 0
    bool beep = true;
    std::vector<MenuRecord> entries;
};

void DrawMenu(pc::Screen& screen, const Colours& colours, const MenuView& view);

// The key that a click on the screen's cell (counted from 0) stands for: an entry's key on its
// line, the command's on "1 - Shell to DOS", the beep text, "q - Quit", "SPACE - Toggle BEEP"
// and "ESC - Swap pages"; 0 elsewhere.
std::uint8_t MenuKeyAt(const MenuView& view, int row, int column);

}  // namespace protmenu
