#pragma once
// Sorting the marked block by one of five keys, ascending or descending. Blank entries always
// go to the bottom of the block, whatever the direction. Entries with equal keys keep the
// order they had.

#include "dirfile/entry.h"
#include "odx/core/editor_state.h"
#include "odx/core/refusal.h"

namespace odx {

enum class SortKey { Name, PhoneNumber, BaudRate, TotalCalls, LastCall };

// The factor that multiplies every comparison of keys.
enum class SortDirection { Ascending = 1, Descending = -1 };

// Negative when `a` goes before `b`, positive when after, 0 when their places are equal.
//   NAME          the names byte by byte, a to z counted as A to Z; a shorter name that the
//                 other begins with is smaller
//   PHONE NUMBER  the digits of the numbers only: fewer digits is smaller, and digit strings
//                 of the same length compare as numbers
//   BAUD RATE     the baud codes (code order is rate order)
//   TOTAL CALLS   the call counts, signed
//   LAST CALL     the dates as day numbers (last_call.h)
// A blank entry comes after every other in both directions; two blank entries are equal.
int CompareEntries(const dirfile::DirectoryEntry& a, const dirfile::DirectoryEntry& b, SortKey key,
                   SortDirection direction);

// Refused unless the block holds at least two entries (while marking or marked).
Refusal SortRefusal(const EditorState& state);

// Sorts the block's entries (EntryOrder only), then ends the block, the cursor staying where
// it is, and adds one to ChangeCount.
void SortMarkedBlock(DirectoryImage& image, EditorState& state, SortKey key,
                     SortDirection direction);

}  // namespace odx
