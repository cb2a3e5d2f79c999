#pragma once
// The editor's state after a load: entries in file order, cursor on entry 1, no block, no
// changes, no search text, the loaded data repaired, and a new, empty undo history.

#include "odx/screens/editor.h"

namespace odx {

// A block that was marked ends (its indicator is put back); when there was none, keys typed
// ahead are discarded instead.
void ResetEditor(Editor& editor);

}  // namespace odx
