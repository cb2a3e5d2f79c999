/*
 * Line-ending helpers built on Write and Column alone, so they suit any Console.
 */
#include "platform/console/console.h"

namespace console {

void WriteLine(Console& console, std::string_view text) {
    console.Write(text);
    console.Write("\n");
}

void EndLine(Console& console) {
    if (console.Column() != 1) {
        console.Write("\n");
    }
}

}  // namespace console
