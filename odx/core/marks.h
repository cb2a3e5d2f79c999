#pragma once
// Marking a block: F3 starts marking at the cursor, the cursor keys stretch the block
// (movement.h), a second F3 fixes it, and clearing the marks ends it.

#include "odx/core/editor_state.h"
#include "odx/core/refusal.h"

namespace odx {

// F3: no block to marking (the block is the cursor's entry), marking to marked; refused with
// a marked block.
Refusal ToggleMarking(EditorState& state);

// Ends the block: BlockStart and BlockEnd back on the cursor, no block.
void EndBlock(EditorState& state);

// Clear marks: ends the block; false when there was none.
bool ClearBlock(EditorState& state);

}  // namespace odx
