/*
 * Alternates between drawing the list and running one key, with mouse events turned into keys by a
 * handler that stays set while the loop runs. A command ends the loop by setting editor.leaving.
 */
#include "odx/screens/command_loop.h"

#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/list_mouse.h"
#include "odx/screens/list_screen.h"
#include "odx/screens/reset.h"

namespace odx {

void RunCommandLoop(Editor& editor) {
    editor.state.view = ListView::ViewLine;
    DrawColumnHeader(editor);
    ResetEditor(editor);
    ListMouse mouse(editor);
    editor.kit.keyboard().SetMouseHandler(
        [&mouse](const pc::MouseEvent& event) { return mouse.KeysFor(event); });
    while (!editor.leaving) {
        DrawList(editor);
        mouse.at_list = true;
        const std::uint16_t key = editor.kit.ReadKey();
        mouse.at_list = false;
        RunKey(editor, key);
    }
    // The handler holds a reference to the local mouse, so it must be removed before this function
    // returns.
    editor.kit.keyboard().SetMouseHandler(nullptr);
}

void RunKey(Editor& editor, std::uint16_t key) {
    ClearUndoNotice(editor);
    const Command command = CommandForKey(key);
    if (!command) {
        Beep(editor);
        editor.kit.FlushKeys();
        return;
    }
    const std::optional<StepKind> step = StepForKey(key);
    if (step) {
        // The name is worked out before the command runs, from the state the command starts with.
        editor.history.Begin(editor.image, editor.state, NameForCommand(*step, editor.state));
    }
    command(editor, key);
    if (step) {
        editor.history.End(editor.image, editor.state);
    }
}

}  // namespace odx
