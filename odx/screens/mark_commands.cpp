// Marking a block (F3) and clearing the marks (C).

#include "odx/core/marks.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/list_screen.h"

namespace odx {

// An empty refusal means the toggle was accepted; otherwise the refusal is itself the error text,
// and the indicator stays as it was.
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
        // With no block to clear, keys typed ahead are dropped too.
        editor.kit.FlushKeys();
        return;
    }
    ShowMarkIndicator(editor);
}

}  // namespace odx
