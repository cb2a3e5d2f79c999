#include "odx/screens/command_loop.h"

#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/list_screen.h"
#include "odx/screens/reset.h"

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
            Beep(editor);
            editor.kit.FlushKeys();
        }
    }
}

}  // namespace odx
