/*
 * Steps the marking state from no block to marking to marked, and puts both block ends on the
 * cursor when a block starts or ends.
 */
#include "odx/core/marks.h"

namespace odx {

Refusal ToggleMarking(EditorState& state) {
    switch (state.MarkState) {
        case MarkState::NoBlock:
            state.BlockStart = state.CursorIndex;
            state.BlockEnd = state.CursorIndex;
            state.MarkState = MarkState::Marking;
            return {};
        case MarkState::Marking:
            // The block ends stay where cursor movement left them; from now on the cursor moves
            // without them.
            state.MarkState = MarkState::Marked;
            return {};
        case MarkState::Marked:
            break;
    }
    return "A BLOCK IS ALREADY MARKED.  USE `CLEAR MARKS' BEFORE MARKING A NEW BLOCK.";
}

void EndBlock(EditorState& state) {
    state.BlockStart = state.CursorIndex;
    state.BlockEnd = state.CursorIndex;
    state.MarkState = MarkState::NoBlock;
}

bool ClearBlock(EditorState& state) {
    if (state.MarkState == MarkState::NoBlock) {
        return false;
    }
    EndBlock(state);
    return true;
}

}  // namespace odx
