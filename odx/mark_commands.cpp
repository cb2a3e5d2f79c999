// Marking a block (F3) and clearing the marks (C).

#include "odx/boxes.h"
#include "odx/commands.h"
#include "odx/list_screen.h"
#include "odx/marks.h"

namespace odx {

void MarkOnOff(Editor& editor, std::uint16_t) {
    const Refusal refusal = ToggleMarking(editor.state);
    if (!refusal.empty()) {
        ShowError(editor, refusal);
        return;
    }
    ShowMarkIndicator(editor);
}

void ClearMarks(Editor& editor, std::uint16_t) {
    if (!ClearBlock(editor.state)) {
        Beep(editor);
        editor.kit.FlushKeys();
        return;
    }
    ShowMarkIndicator(editor);
}

}  // namespace odx
