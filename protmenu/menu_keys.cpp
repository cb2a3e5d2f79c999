/*
 * Tests a key against plain character ranges, so capital letters never pick an entry.
 */
#include "protmenu/menu_keys.h"

namespace protmenu {

bool IsEntryKey(std::uint8_t c) {
    const bool digit = c == '0' || (c >= '2' && c <= '9');
    const bool letter = c >= 'a' && c <= 'z' && c != 'q';
    return digit || letter || c == '*' || c == '+' || c == '/' || c == '=';
}

}  // namespace protmenu
