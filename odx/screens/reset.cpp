/*
 * Drops the state that belonged to the previous directory, such as cursor, block and undo history,
 * and repairs the loaded entries in place.
 */
#include "odx/screens/reset.h"

#include "odx/core/repair.h"
#include "odx/screens/list_screen.h"

namespace odx {

void ResetEditor(Editor& editor) {
    EditorState& state = editor.state;
    // Read before MarkState is overwritten; ShowMarkIndicator runs afterwards because it draws
    // from the new state.
    const bool hadBlock = state.MarkState != MarkState::NoBlock;
    editor.image.ResetOrder();
    state.CursorIndex = 0;
    state.BlockStart = 0;
    state.BlockEnd = 0;
    state.MarkState = MarkState::NoBlock;
    if (hadBlock) {
        ShowMarkIndicator(editor);
    } else {
        editor.kit.FlushKeys();
    }
    state.ChangeCount.Reset();
    state.searchText.clear();
    RepairDirectory(editor.image.directory);
    editor.history.Clear();
}

}  // namespace odx
