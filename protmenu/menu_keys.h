#pragma once
// The keys of the menu: the menu's own commands and the 38 characters that can pick an entry.

#include <cstdint>

namespace protmenu {

constexpr std::uint8_t kShellKey = '1';
constexpr std::uint8_t kBeepKey = ' ';
constexpr std::uint8_t kQuitKey = 'q';
constexpr std::uint8_t kPageKey = 27;  // ESC

// 0, 2 to 9, a to p, r to z, *, +, / and =: 1, q and the space belong to the menu.
bool IsEntryKey(std::uint8_t character);

}  // namespace protmenu
