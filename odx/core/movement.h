#pragma once
// Cursor and page movement on the list, in each of the three marking states.
//
// With no block the block follows the cursor. While marking, the block's end moves with the
// cursor and may not pass the last entry or go above the block's start. With a marked block
// only the cursor moves.

#include <string_view>

#include "odx/core/editor_state.h"

namespace odx {

enum class Movement { Down, Up, PageDown, PageUp, Home, End };

struct MoveResult {
    enum class Kind {
        Moved,    // the state changed (or was already where the key leads)
        Refused,  // nothing changed; `message` goes into the error box
        Beep,     // moved back to the block's start; sound the beep
        Nothing,  // nothing to do
    };
    Kind kind = Kind::Moved;
    std::string_view message;
};

int PageStart(int index);

MoveResult MoveCursor(EditorState& state, Movement movement);

}  // namespace odx
