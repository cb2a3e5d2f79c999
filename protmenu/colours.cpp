/*
 * Builds the menu's colours from one screen attribute by masking, keeping its background bits and
 * replacing the foreground for the two cyans.
 */
#include "protmenu/colours.h"

namespace protmenu {

Colours ColoursFrom(std::uint8_t found) {
    constexpr std::uint8_t kBlink = 0x80;
    constexpr std::uint8_t kCyan = 0x03;
    constexpr std::uint8_t kBright = 0x08;
    const auto normal = static_cast<std::uint8_t>(found & ~kBlink);
    // A found 0x9F gives normal 0x1F, background 0x10, cyan 0x13 and bright cyan 0x1B.
    const auto background = static_cast<std::uint8_t>(normal & 0xF0);
    return {normal, static_cast<std::uint8_t>(background | kCyan),
            static_cast<std::uint8_t>(background | kCyan | kBright)};
}

}  // namespace protmenu
