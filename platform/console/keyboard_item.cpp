/*
 * Prompts for one text reply until a line without a comma arrives or the input ends.
 */
#include "platform/console/keyboard_item.h"

#include <algorithm>

namespace console {

std::optional<std::string> ReadKeyboardItem(Console& console) {
    for (;;) {
        console.Write("? ");
        std::optional<std::string> line = console.ReadLine();
        if (!line) {
            return std::nullopt;
        }
        if (line->find(',') != std::string::npos) {
            WriteLine(console, "Redo from start");
            continue;
        }
        // A line of blanks alone gives npos, which min turns into its length, so the reply becomes
        // empty.
        line->erase(0, std::min(line->find_first_not_of(' '), line->size()));
        return line;
    }
}

}  // namespace console
