#pragma once
// The save question and leaving the program.

#include "odx/screens/editor.h"

namespace odx {

// Asks "SAVE CHANGES? (Y/N)" and saves on yes. True when the program may go on (saved, or
// saving declined); false, after the error box, when saving failed. ChangeCount is left alone.
bool ConfirmSave(Editor& editor);

// Asks "EXIT TO DOS? (Y/N)"; on yes, and after the save question when there are changes that
// the user saved or chose not to save, sets editor.leaving.
void ExitToDos(Editor& editor);

}  // namespace odx
