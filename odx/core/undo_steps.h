#pragma once
// The names of the steps that the undo history keeps: which command made the step, and the
// text that tells the user what was undone or redone.

#include <string>

#include "odx/core/editor_state.h"

namespace odx {

enum class StepKind { Erase, Delete, Move, Pack, Insert, Add, Revise, Sort, DialingCode };

struct StepName {
    StepKind kind = StepKind::Revise;
    int count = 0;  // the entries of an erase, delete or move; the code (0 for A) of a code edit
};

// The name of a step about to be made from `state`: erase, delete and move count the entries
// of the block (or the cursor's entry without one).
StepName NameForCommand(StepKind kind, const EditorState& state);

// The name of the edit of dialing code `code` (0 to 9 for A to J).
StepName NameForCode(int code);

// "DELETE 3 ENTRIES", "ERASE 1 ENTRY", "SORT", "DIALING CODE C", ...
std::string StepText(StepName name);

}  // namespace odx
