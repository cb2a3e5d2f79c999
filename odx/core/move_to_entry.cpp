/*
 * Applies the block rules to a jump of any length, and turns a typed entry number into a list
 * position.
 */
#include "odx/core/move_to_entry.h"

namespace odx {

bool MoveToEntry(EditorState& state, int target) {
    switch (state.MarkState) {
        case MarkState::NoBlock:
            state.BlockStart = target;
            state.BlockEnd = target;
            break;
        case MarkState::Marking:
            if (target < state.BlockStart) {
                return false;
            }
            state.BlockEnd = target;
            break;
        case MarkState::Marked:
            break;
    }
    state.CursorIndex = target;
    return true;
}

std::optional<int> EntryNumberTarget(std::string_view typed) {
    int number = 0;
    for (const char digit : typed) {
        // Stopping once the number exceeds 200 keeps it at 2009 or less, so a long run of digits
        // cannot overflow. "007" gives position 6.
        if (digit < '0' || digit > '9' || number > kEntryCount) {
            return std::nullopt;
        }
        number = number * 10 + (digit - '0');
    }
    if (number < 1 || number > kEntryCount) {
        return std::nullopt;
    }
    return number - 1;
}

}  // namespace odx
