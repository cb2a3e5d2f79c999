// Undo (U, Ctrl-Z) and redo (Ctrl-Y): the last step of the history taken back or made again.
// The row under the legend tells what was done until the next key; with nothing to undo or
// redo the editor beeps as for a key that is no command.

#include <optional>
#include <string>

#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/list_screen.h"

namespace odx {
namespace {

constexpr int kNoticeRow = 22;
constexpr int kNoticeColumn = 3;

void ShowNoticeRow(Editor& editor, std::string_view done, StepName name) {
    pc::Screen& screen = editor.kit.screen();
    screen.Write(kNoticeRow, kNoticeColumn, done, editor.colours.AccentAttr);
    screen.Write(kNoticeRow, kNoticeColumn + static_cast<int>(done.size()), " " + StepText(name),
                 editor.colours.TextAttr);
    editor.undoNoticeShown = true;
}

void Report(Editor& editor, std::string_view done, std::optional<StepName> name) {
    if (!name) {
        Beep(editor);
        editor.kit.FlushKeys();
        return;
    }
    ShowMarkIndicator(editor);
    ShowNoticeRow(editor, done, *name);
}

}  // namespace

void ClearUndoNotice(Editor& editor) {
    if (editor.undoNoticeShown) {
        const int width = kMainWindowFrame.right - kMainWindowFrame.left - 1;
        editor.kit.screen().Write(kNoticeRow, kMainWindowFrame.left + 1, std::string(width, ' '),
                                  editor.colours.TextAttr);
        editor.undoNoticeShown = false;
    }
}

void UndoCommand(Editor& editor, std::uint16_t) {
    Report(editor, "UNDONE:", editor.history.Undo(editor.image, editor.state));
}

void RedoCommand(Editor& editor, std::uint16_t) {
    Report(editor, "REDONE:", editor.history.Redo(editor.image, editor.state));
}

}  // namespace odx
