#pragma once
// The block operations: erase, delete, move and pack, and the two that make room for
// entries, insert and add. Each rearranges EntryOrder only; the records never move in
// memory. Each that changes the directory adds one to ChangeCount.
//
// Without a block, erase and delete act on the entry under the cursor; move and pack need a
// block.

#include "odx/core/editor_state.h"
#include "odx/core/refusal.h"

namespace odx {

// Clears the entries of the block (they keep their places) and ends the block.
void EraseRange(DirectoryImage& image, EditorState& state);

// Takes the entries of the block out of the list: those after them move up, and the taken
// records come back cleared at the end. While marking the cursor goes to the block's start;
// otherwise it stays where it is. Ends the block.
void DeleteRange(DirectoryImage& image, EditorState& state);

// Moves the block to the cursor, which must lie outside it: above the block, its first entry
// lands on the cursor; below, its last. Ends the block; the cursor does not move.
Refusal MoveRange(DirectoryImage& image, EditorState& state);

// Gathers the named entries of the block at its top, in their order, and the blank ones at
// its bottom, cleared. The cursor goes to the block's start, and the block ends.
Refusal PackRange(DirectoryImage& image, EditorState& state);

// Puts a new blank entry under the cursor, taking the blank entry with the highest position
// after the cursor and moving the entries between down by one. The block stays as it is.
Refusal InsertBlank(DirectoryImage& image, EditorState& state);

// Add: the cursor goes to the first blank entry, and a block being marked becomes marked.
// Refused when every entry is in use.
Refusal PrepareAdd(const DirectoryImage& image, EditorState& state);

}  // namespace odx
