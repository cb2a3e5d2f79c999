/*
 * Works out where a movement key leads and updates the cursor and block ends together. MoveCursor
 * picks the rule by marking state: FreeTarget wraps around the list when there is no block or a
 * fixed one, while MoveWhileMarking stops at the limits and reports why. In the marking state
 * BlockEnd is taken as the cursor's position, so both must be changed together, as StretchTo does.
 */
#include "odx/core/movement.h"

namespace odx {
namespace {

constexpr std::string_view kPastLastEntry = "CAN'T MARK PAST LAST ENTRY";
constexpr std::string_view kAboveFirstMarked = "MARKING ON:  CAN'T MOVE ABOVE FIRST MARKED ENTRY";
constexpr std::string_view kPastLastPage = "MARKING ON:  CAN'T MOVE PAST LAST PAGE.";
constexpr std::string_view kHomeAboveFirstMarked =
    "MARKING ON:  CAN'T MOVE ABOVE FIRST MARKED ENTRY.";

// Where the key takes the cursor when the block does not hold it back.
int FreeTarget(int cursor, Movement movement) {
    // Paging lands on the first entry of a page: with ten to a page, index 13 goes down to 20 and
    // index 25 goes up to 10. End leads to the start of the last page, not to the last entry.
    switch (movement) {
        case Movement::Down:
            return cursor == kLastIndex ? 0 : cursor + 1;
        case Movement::Up:
            return cursor == 0 ? kLastIndex : cursor - 1;
        case Movement::PageDown:
            return cursor >= kLastPageStart ? 0 : PageStart(cursor) + kPageSize;
        case Movement::PageUp:
            return cursor < kPageSize ? kLastPageStart : PageStart(cursor) - kPageSize;
        case Movement::Home:
            return 0;
        case Movement::End:
            return kLastPageStart;
    }
    return cursor;
}

MoveResult Refused(std::string_view message) {
    return {MoveResult::Kind::Refused, message};
}

void StretchTo(EditorState& state, int index) {
    state.CursorIndex = index;
    state.BlockEnd = index;
}

// While marking the cursor is the block's end.
MoveResult MoveWhileMarking(EditorState& state, Movement movement) {
    const int end = state.BlockEnd;
    switch (movement) {
        case Movement::Down:
            if (end >= kLastIndex) {
                return Refused(kPastLastEntry);
            }
            StretchTo(state, end + 1);
            break;
        case Movement::Up:
            if (end <= state.BlockStart) {
                return Refused(kAboveFirstMarked);
            }
            StretchTo(state, end - 1);
            break;
        case Movement::PageDown:
            // Tested against the start of the last page, so the key is refused anywhere on that
            // page rather than wrapping to the top.
            if (end >= kLastPageStart) {
                return Refused(kPastLastPage);
            }
            StretchTo(state, PageStart(end) + kPageSize);
            break;
        case Movement::PageUp: {
            const int target = PageStart(end) - kPageSize;
            // With the block starting at 13 and ending at 25, the target 10 lies above the start,
            // so the block shrinks to entry 13 alone. On the first page the target is negative and
            // ends here too.
            if (target < state.BlockStart) {
                StretchTo(state, state.BlockStart);
                return {MoveResult::Kind::Beep, {}};
            }
            StretchTo(state, target);
            break;
        }
        case Movement::Home:
            // Going to the top is possible only for a block that starts there; it then shrinks to
            // the first entry.
            if (state.BlockStart != 0) {
                return Refused(kHomeAboveFirstMarked);
            }
            StretchTo(state, 0);
            break;
        case Movement::End:
            if (end >= kLastPageStart) {
                return {MoveResult::Kind::Nothing, {}};
            }
            StretchTo(state, kLastPageStart);
            break;
    }
    return {};
}

}  // namespace

int PageStart(int index) {
    return index - index % kPageSize;
}

MoveResult MoveCursor(EditorState& state, Movement movement) {
    switch (state.MarkState) {
        case MarkState::Marking:
            return MoveWhileMarking(state, movement);
        case MarkState::Marked:
            // BlockStart and BlockEnd are left alone, so the fixed block stays while the cursor
            // wanders off.
            state.CursorIndex = FreeTarget(state.CursorIndex, movement);
            return {};
        case MarkState::NoBlock:
            break;
    }
    state.CursorIndex = FreeTarget(state.CursorIndex, movement);
    state.BlockStart = state.CursorIndex;
    state.BlockEnd = state.CursorIndex;
    return {};
}

}  // namespace odx
