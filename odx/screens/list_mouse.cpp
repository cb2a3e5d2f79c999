/*
 * Translates one mouse press into a list of key codes, trying the wheel first, then the list rows,
 * then the legend; a press that fits none of them gives an empty list.
 */
#include "odx/screens/list_mouse.h"

#include <cstdlib>
#include <optional>

#include "odx/screens/list_screen.h"
#include "platform/pc/keys.h"

namespace odx {

std::vector<std::uint16_t> ListMouse::KeysFor(const pc::MouseEvent& event) {
    using Button = pc::MouseEvent::Button;
    if (!at_list || event.action != pc::MouseEvent::Action::Press) {
        return {};
    }
    if (event.Wheel()) {
        return {event.button == Button::WheelUp ? pc::key::kUp : pc::key::kDown};
    }
    if (event.button != Button::Left) {
        return {};
    }
    const std::optional<int> index = ListRowAt(editor_, event.row, event.column);
    if (!index) {
        const std::uint16_t key = LegendKeyAt(event.row, event.column);
        return key == 0 ? std::vector<std::uint16_t>{} : std::vector<std::uint16_t>{key};
    }
    // With the cursor at index 3, a click on index 6 gives three Down keys, one on index 1 gives
    // two Up keys, and one on the cursor's own row gives none.
    const int distance = *index - editor_.state.CursorIndex;
    std::vector<std::uint16_t> keys(std::abs(distance),
                                    distance < 0 ? pc::key::kUp : pc::key::kDown);
    if (clicks_.Press(event, editor_.kit.clock().Ticks())) {
        keys.push_back(pc::key::kEnter);
    }
    return keys;
}

}  // namespace odx
