// The commands of the list itself: the view toggle and cursor movement.

#include "odx/core/list_rows.h"
#include "odx/core/movement.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/list_screen.h"

namespace odx {
namespace {

// The common path of the six cursor commands: MoveCursor works on the state, and its result picks
// the feedback, which is an error box with the result's message, a beep, or nothing. The list
// itself is not redrawn here.
void Move(Editor& editor, Movement movement) {
    const MoveResult result = MoveCursor(editor.state, movement);
    if (result.kind == MoveResult::Kind::Refused) {
        ShowError(editor, result.message);
    } else if (result.kind == MoveResult::Kind::Beep) {
        Beep(editor);
    }
}

}  // namespace

// Redraws just the header; the rows take on the new view the next time DrawList runs, since it
// reads state.view for each row.
void ToggleDisplay(Editor& editor, std::uint16_t) {
    editor.state.view = NextView(editor.state.view);
    DrawColumnHeader(editor);
}

void CursorDown(Editor& editor, std::uint16_t) {
    Move(editor, Movement::Down);
}

void CursorUp(Editor& editor, std::uint16_t) {
    Move(editor, Movement::Up);
}

void NextPage(Editor& editor, std::uint16_t) {
    Move(editor, Movement::PageDown);
}

void PreviousPage(Editor& editor, std::uint16_t) {
    Move(editor, Movement::PageUp);
}

void FirstPage(Editor& editor, std::uint16_t) {
    Move(editor, Movement::Home);
}

void LastPage(Editor& editor, std::uint16_t) {
    Move(editor, Movement::End);
}

}  // namespace odx
