/*
 * Carries out the block commands by rotating EntryOrder and clearing records through their
 * positions. Because a position leads to a record through that order, whether a clear comes before
 * or after a rotation decides which record is emptied. Refusals are returned before anything is
 * changed, and an empty Refusal means the work was done. BlockRange must be read before EndBlock.
 */
#include "odx/core/block_operations.h"

#include <algorithm>
#include <optional>

#include "odx/core/marks.h"

namespace odx {
namespace {

// The positions a block command works on: the block, or the cursor's entry without one.
struct Range {
    // Both ends belong to the range, so a single entry has first equal to last and a count of 1.
    int first;
    int last;
    int count() const { return last - first + 1; }
};

Range BlockRange(const EditorState& state) {
    if (state.MarkState == MarkState::NoBlock) {
        return {state.CursorIndex, state.CursorIndex};
    }
    return {state.BlockStart, state.BlockEnd};
}

// The position may be kEntryCount, one past the last entry, to serve as the end of a rotation.
int* At(DirectoryImage& image, int position) {
    return image.EntryOrder.data() + position;
}

void Clear(DirectoryImage& image, int position) {
    dirfile::ClearEntry(image.Entry(position));
}

bool IsBlankAt(const DirectoryImage& image, int position) {
    return dirfile::IsBlank(image.Entry(position));
}

// The first blank entry of the list, from position 0.
std::optional<int> FirstBlankEntry(const DirectoryImage& image) {
    for (int position = 0; position < kEntryCount; ++position) {
        if (IsBlankAt(image, position)) {
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace

void EraseRange(DirectoryImage& image, EditorState& state) {
    const Range range = BlockRange(state);
    for (int position = range.first; position <= range.last; ++position) {
        Clear(image, position);
    }
    EndBlock(state);
    state.ChangeCount.Add();
}

void DeleteRange(DirectoryImage& image, EditorState& state) {
    const Range range = BlockRange(state);
    state.ChangeCount.Add();
    // Each deleted entry in turn goes to the end and the rest move up: all told, the block's
    // records end up at the end in their order.
    std::rotate(At(image, range.first), At(image, range.last + 1), At(image, kEntryCount));
    // The rotation has put the block's records in the last count() positions, so these are the
    // ones to clear: a block of 3 is now at kEntryCount - 3 and after.
    for (int position = kEntryCount - range.count(); position < kEntryCount; ++position) {
        Clear(image, position);
    }
    // This needs the mark state as it was during the command, so it comes before EndBlock.
    if (state.MarkState == MarkState::Marking) {
        state.CursorIndex = range.first;
    }
    EndBlock(state);
}

Refusal MoveRange(DirectoryImage& image, EditorState& state) {
    if (state.MarkState == MarkState::NoBlock) {
        return "NOTHING TO MOVE!  USE F3 TO MARK ENTRY(S) TO MOVE.";
    }
    const Range range = BlockRange(state);
    const int cursor = state.CursorIndex;
    if (cursor >= range.first && cursor <= range.last) {
        return "CURSOR MUST BE OUTSIDE MARKED BLOCK.";
    }
    // Both rotations touch only the stretch between cursor and block. With the cursor on 2 and the
    // block 5-6, the order 2 3 4 5 6 becomes 5 6 2 3 4. With the block 2-3 and the cursor on 6 it
    // becomes 4 5 6 2 3.
    if (cursor < range.first) {
        std::rotate(At(image, cursor), At(image, range.first), At(image, range.last + 1));
    } else {
        std::rotate(At(image, range.first), At(image, range.last + 1), At(image, cursor + 1));
    }
    EndBlock(state);
    state.ChangeCount.Add();
    return {};
}

Refusal PackRange(DirectoryImage& image, EditorState& state) {
    if (state.MarkState == MarkState::NoBlock) {
        return "NOTHING TO PACK!  USE F3 TO MARK ENTRIES FOR PACKING.";
    }
    const Range range = BlockRange(state);
    // A blank on the block's last entry is already where packing puts it: it is not counted,
    // moved or cleared.
    int blanks = 0;
    for (int position = range.first; position < range.last; ++position) {
        blanks += IsBlankAt(image, position) ? 1 : 0;
    }
    int position = range.first;
    // The count ends the loop: blanks already moved to the bottom would otherwise be met again and
    // rotated without end. For A, blank, B, blank, C the first turn gives A, B, blank, C, blank
    // and the second A, B, C, blank, blank.
    while (position < range.last && blanks > 0) {
        if (IsBlankAt(image, position)) {
            // The position stays put after a rotation, because the entry that moved up into it may
            // be blank too.
            std::rotate(At(image, position), At(image, position + 1), At(image, range.last + 1));
            Clear(image, range.last);
            --blanks;
        } else {
            ++position;
        }
    }
    state.CursorIndex = range.first;
    EndBlock(state);
    state.ChangeCount.Add();
    return {};
}

Refusal InsertBlank(DirectoryImage& image, EditorState& state) {
    const int cursor = state.CursorIndex;
    if (cursor == kLastIndex) {
        return "LAST ENTRY:  NO ROOM TO INSERT";
    }
    // The search runs upward from the end and stops at the cursor, so a blank entry under the
    // cursor itself does not count.
    int blank = kLastIndex;
    while (blank > cursor && !IsBlankAt(image, blank)) {
        --blank;
    }
    if (blank == cursor) {
        return "CANNOT INSERT, NO BLANK ENTRIES BETWEEN CURSOR AND LAST ENTRY";
    }
    Clear(image, blank);
    // With the cursor on 3 and the blank on 7, the blank goes to 3 and entries 3-6 move to 4-7.
    // Entries after the blank keep their positions.
    std::rotate(At(image, cursor), At(image, blank), At(image, blank + 1));
    state.ChangeCount.Add();
    return {};
}

Refusal PrepareAdd(const DirectoryImage& image, EditorState& state) {
    const std::optional<int> blank = FirstBlankEntry(image);
    if (!blank) {
        return "NO BLANK ENTRIES:  UNABLE TO ADD NEW ENTRY";
    }
    state.CursorIndex = *blank;
    // Without a block the range is set to the blank entry alone; an existing block keeps its
    // range. Nothing in the directory changes yet, so ChangeCount is left alone.
    if (state.MarkState == MarkState::NoBlock) {
        state.BlockStart = *blank;
        state.BlockEnd = *blank;
    } else {
        state.MarkState = MarkState::Marked;
    }
    return {};
}

}  // namespace odx
