/*
 * Builds runs of test entries, passing over character codes that are not entry keys while the
 * names stay numbered without gaps.
 */
#include "protmenu/tests/records.h"

#include "protmenu/menu_keys.h"

namespace protmenu::testing {

std::vector<MenuRecord> Entries(int count, int firstNumber) {
    std::vector<MenuRecord> entries;
    int character = 0;
    while (static_cast<int>(entries.size()) < count) {
        while (!IsEntryKey(static_cast<std::uint8_t>(character))) {
            ++character;
        }
        // The list's size is the running index, so firstNumber 5 names the third entry "Entry 7",
        // whatever its key.
        const int number = firstNumber + static_cast<int>(entries.size());
        entries.push_back(Entry(static_cast<char>(character), "Entry " + std::to_string(number)));
        ++character;
    }
    return entries;
}

}  // namespace protmenu::testing
