/*
 * Makes the fallback month from today's date once, then repeats prompt, keyboard item and length
 * check; the month goes back through `reply`, the outcome through the status.
 */
#include "logtot/month_prompt.h"

#include <cstdio>

#include "logtot/numeric_value.h"
#include "platform/console/keyboard_item.h"

namespace logtot {

std::string DefaultMonth(console::CalendarDate today) {
    char text[16];
    // The remainders keep both numbers to two digits: 1992 gives 92.
    std::snprintf(text, sizeof text, "%02d/%02d", today.month % 100, today.year % 100);
    return text;
}

Status AskMonth(console::Console& console, console::CalendarDate today, std::string& reply) {
    const std::string fallback = DefaultMonth(today);
    for (;;) {
        console.Write("Total which month/year (MM/YY)  Enter = " + fallback + " ");
        std::optional<std::string> item = console::ReadKeyboardItem(console);
        if (!item) {
            return Failed(dos::Fault::InputPastEndOfFile);
        }
        // The number ends at the slash: "01/92" counts as 1 and is kept, "00/92" counts as 0 and
        // gives the default.
        reply = NumericValue(*item) == 0 ? fallback : *item;
        if (reply.size() == 5) {
            return Done();
        }
        console::WriteLine(console);
        console::WriteLine(
            console, "Invalid Date Format!  Use MM/YY as the format (Example: 01/92, not 1/92). ");
        console::WriteLine(console, "Try again...");
    }
}

}  // namespace logtot
