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

}  // namespace protmenu
