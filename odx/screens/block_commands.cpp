// The block commands of the list: erase, delete, move, pack, insert and add. None asks for
// confirmation; a refusal is shown in the error box and changes nothing.

#include "odx/core/block_operations.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/entry_form.h"
#include "odx/screens/list_screen.h"

namespace odx {
namespace {

// Shows a refusal, or brings the marking indicator up to date after the command.
bool Report(Editor& editor, Refusal refusal) {
    if (!refusal.empty()) {
        ShowError(editor, refusal);
        return false;
    }
    ShowMarkIndicator(editor);
    return true;
}

}  // namespace

void EraseEntries(Editor& editor, std::uint16_t) {
    EraseRange(editor.image, editor.state);
    Report(editor, {});
}

void DeleteEntries(Editor& editor, std::uint16_t) {
    DeleteRange(editor.image, editor.state);
    Report(editor, {});
}

void MoveBlock(Editor& editor, std::uint16_t) {
    Report(editor, MoveRange(editor.image, editor.state));
}

void PackBlock(Editor& editor, std::uint16_t) {
    Report(editor, PackRange(editor.image, editor.state));
}

void InsertEntry(Editor& editor, std::uint16_t) {
    Report(editor, InsertBlank(editor.image, editor.state));
}

void AddEntry(Editor& editor, std::uint16_t) {
    if (Report(editor, PrepareAdd(editor.image, editor.state))) {
        DrawList(editor);
        OpenEntryForm(editor, editor.state.CursorIndex);
    }
}

}  // namespace odx
