#pragma once
// The menu's three colours, all on the background of the attribute found on the screen at
// start (the terminal's default colours): that attribute without its blink bit for normal
// text, cyan, and bright cyan.

#include <cstdint>

namespace protmenu {

struct Colours {
    std::uint8_t normal;
    std::uint8_t cyan;
    std::uint8_t brightCyan;
};

Colours ColoursFrom(std::uint8_t found);

}  // namespace protmenu
