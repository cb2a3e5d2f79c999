/*
 * Runs the list screen: the list is drawn afresh before each key is read, and leaving is tested
 * only once the key has been dealt with.
 */
#include "odx/command_loop.h"

#include "odx/boxes.h"
#include "odx/commands.h"
#include "odx/list_screen.h"
#include "odx/reset.h"

namespace odx {

void RunCommandLoop(Editor& editor) {
    editor.state.view = ListView::ViewLine;
    DrawColumnHeader(editor);
    ResetEditor(editor);
    while (!editor.leaving) {
        DrawList(editor);
        const std::uint16_t key = editor.kit.ReadKey();
        if (const Command command = CommandForKey(key)) {
            command(editor, key);
        } else {
            // A key without a command also discards the keys waiting behind it.
            Beep(editor);
            editor.kit.FlushKeys();
        }
    }
}

}  // namespace odx
