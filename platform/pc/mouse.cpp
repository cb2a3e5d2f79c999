/*
 * Pairs left presses into double-clicks by row and tick, and reads from the environment whether
 * the mouse is wanted.
 */
#include "platform/pc/mouse.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/pc/clock.h"

namespace pc {

bool DoubleClick::Press(const MouseEvent& event, int64_t tick) {
    constexpr std::chrono::milliseconds kInterval{500};
    const bool twice = event.row == last_row_ && tick >= last_tick_ &&
                       kTickLength * (tick - last_tick_) <= kInterval;
    // Row -1 matches no on-screen press, so a third quick click starts afresh.
    last_row_ = twice ? -1 : event.row;
    last_tick_ = tick;
    return twice;
}

bool MouseWanted() {
    const char* value = std::getenv("KESTREL_MOUSE");
    return value == nullptr || std::strcmp(value, "0") != 0;
}

}  // namespace pc
