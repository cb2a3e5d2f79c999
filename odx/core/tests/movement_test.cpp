/*
 * Runs cursor movements through one table, each row giving a mark state, a block, a cursor and a
 * key, then the state and result expected afterwards. The loop builds a fresh EditorState from the
 * row, lets MoveCursor change it in place, and compares cursor, both block ends, result kind,
 * message and mark state. The table's three groups differ in what the block does: it follows the
 * cursor, stretches to it, or stays put. Moves that wrap round the list in the first and last
 * groups are refused while marking.
 */
#include "odx/core/movement.h"

#include <gtest/gtest.h>

namespace odx {
namespace {

using Kind = MoveResult::Kind;

// `start` has no effect in the NoBlock rows, where the loop puts the block at the cursor instead.
// `message` is empty unless the move is refused.
struct Case {
    MarkState mark;
    int start;   // BlockStart
    int cursor;  // CursorIndex, and BlockEnd while marking
    Movement movement;
    int cursorAfter;
    int startAfter;
    int endAfter;
    Kind kind;
    std::string_view message;
};

// Entries are counted from 0 here: entry 200 is index 199.
TEST(MoveCursor, FollowsTheTableOfTheThreeMarkStates) {
    const auto None = MarkState::NoBlock;
    const auto Marking = MarkState::Marking;
    const auto Marked = MarkState::Marked;
    // Pages hold ten entries and start at multiples of ten. PageDown from 56 goes to 60, and from
    // anywhere on the last page, 190 to 199, it wraps to 0. PageUp from 57 goes to 40, the start
    // of the page before. While marking, PageUp from 25 aims at 10: with the block starting at 14
    // it stops there and beeps, but with the block starting at 10 it is a plain move.
    const Case cases[] = {
        // No block: the block follows the cursor.
        {None, 0, 199, Movement::Down, 0, 0, 0, Kind::Moved, {}},
        {None, 0, 5, Movement::Down, 6, 6, 6, Kind::Moved, {}},
        {None, 0, 0, Movement::Up, 199, 199, 199, Kind::Moved, {}},
        {None, 0, 56, Movement::PageDown, 60, 60, 60, Kind::Moved, {}},
        {None, 0, 190, Movement::PageDown, 0, 0, 0, Kind::Moved, {}},
        {None, 0, 199, Movement::PageDown, 0, 0, 0, Kind::Moved, {}},
        {None, 0, 189, Movement::PageDown, 190, 190, 190, Kind::Moved, {}},
        {None, 0, 0, Movement::PageUp, 190, 190, 190, Kind::Moved, {}},
        {None, 0, 9, Movement::PageUp, 190, 190, 190, Kind::Moved, {}},
        {None, 0, 57, Movement::PageUp, 40, 40, 40, Kind::Moved, {}},
        {None, 0, 57, Movement::Home, 0, 0, 0, Kind::Moved, {}},
        {None, 0, 57, Movement::End, 190, 190, 190, Kind::Moved, {}},
        // Marking: the block's end is the cursor.
        {Marking, 10, 12, Movement::Down, 13, 10, 13, Kind::Moved, {}},
        {Marking, 10, 199, Movement::Down, 199, 10, 199, Kind::Refused,
         "CAN'T MARK PAST LAST ENTRY"},
        {Marking, 10, 12, Movement::Up, 11, 10, 11, Kind::Moved, {}},
        {Marking, 10, 10, Movement::Up, 10, 10, 10, Kind::Refused,
         "MARKING ON:  CAN'T MOVE ABOVE FIRST MARKED ENTRY"},
        {Marking, 10, 12, Movement::PageDown, 20, 10, 20, Kind::Moved, {}},
        {Marking, 10, 189, Movement::PageDown, 190, 10, 190, Kind::Moved, {}},
        {Marking, 10, 190, Movement::PageDown, 190, 10, 190, Kind::Refused,
         "MARKING ON:  CAN'T MOVE PAST LAST PAGE."},
        {Marking, 14, 14, Movement::PageUp, 14, 14, 14, Kind::Beep, {}},
        {Marking, 14, 33, Movement::PageUp, 20, 14, 20, Kind::Moved, {}},
        {Marking, 14, 25, Movement::PageUp, 14, 14, 14, Kind::Beep, {}},
        {Marking, 10, 25, Movement::PageUp, 10, 10, 10, Kind::Moved, {}},
        {Marking, 0, 25, Movement::Home, 0, 0, 0, Kind::Moved, {}},
        {Marking, 3, 25, Movement::Home, 25, 3, 25, Kind::Refused,
         "MARKING ON:  CAN'T MOVE ABOVE FIRST MARKED ENTRY."},
        {Marking, 3, 25, Movement::End, 190, 3, 190, Kind::Moved, {}},
        {Marking, 3, 195, Movement::End, 195, 3, 195, Kind::Nothing, {}},
        // Marked: only the cursor moves.
        {Marked, 3, 199, Movement::Down, 0, 3, 8, Kind::Moved, {}},
        {Marked, 3, 0, Movement::Up, 199, 3, 8, Kind::Moved, {}},
        {Marked, 3, 195, Movement::PageDown, 0, 3, 8, Kind::Moved, {}},
        {Marked, 3, 5, Movement::PageUp, 190, 3, 8, Kind::Moved, {}},
        {Marked, 3, 5, Movement::Home, 0, 3, 8, Kind::Moved, {}},
        {Marked, 3, 5, Movement::End, 190, 3, 8, Kind::Moved, {}},
    };
    for (const Case& c : cases) {
        EditorState state;
        state.MarkState = c.mark;
        state.CursorIndex = c.cursor;
        // The setup keeps the rule of each state: without a block both ends equal the cursor,
        // while marking the end does, and a marked block ends at 8 wherever the cursor is.
        state.BlockStart = c.mark == None ? c.cursor : c.start;
        state.BlockEnd = c.mark == Marked ? 8 : c.cursor;
        const MoveResult result = MoveCursor(state, c.movement);
        const std::string shown = "state " + std::to_string(static_cast<int>(c.mark)) + " cursor " +
                                  std::to_string(c.cursor) + " key " +
                                  std::to_string(static_cast<int>(c.movement));
        // A refused move leaves the cursor where it was, but a beep may still come with a move, as
        // from 25 to 14.
        EXPECT_EQ(state.CursorIndex, c.cursorAfter) << shown;
        EXPECT_EQ(state.BlockStart, c.startAfter) << shown;
        EXPECT_EQ(state.BlockEnd, c.endAfter) << shown;
        EXPECT_EQ(result.kind, c.kind) << shown;
        // Messages are compared exactly, so the two spaces after the colon count, and so does the
        // full stop that the Home refusal has and the Up refusal lacks.
        EXPECT_EQ(result.message, c.message) << shown;
        // No movement in the table starts or ends marking.
        EXPECT_EQ(state.MarkState, c.mark) << shown;
    }
}

}  // namespace
}  // namespace odx
