#pragma once
// The entry form: all fields of one entry in a window, seven of them filled from choice menus,
// then the two closing questions. The entry changes only when the second is answered yes.

#include "odx/screens/editor.h"

namespace odx {

// Opens the form on the entry at list position `position` (the revise command on the cursor's
// entry; the add command on the first blank one).
void OpenEntryForm(Editor& editor, int position);

}  // namespace odx
