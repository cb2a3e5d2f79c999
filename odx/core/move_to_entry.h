#pragma once
// Moving the cursor straight to an entry, as find and go to do, under the block rules: with
// no block the block follows the cursor; while marking the block's end goes with the cursor,
// which may not go above the block's start; with a marked block only the cursor moves.

#include <optional>
#include <string_view>

#include "odx/core/editor_state.h"

namespace odx {

// Moves to the entry at `target`; false (and nothing changed) when marking forbids it.
bool MoveToEntry(EditorState& state, int target);

// The list position of the entry number typed at the go-to prompt; nothing when the number
// is not from 1 to 200 (an empty field is 0).
std::optional<int> EntryNumberTarget(std::string_view typed);

}  // namespace odx
