/*
 * Gives each undo step a small name and later turns that name into words for the user. The count
 * means entries for some kinds and a code for a dialing code, so StepText reads it according to
 * the kind.
 */
#include "odx/core/undo_steps.h"

namespace odx {
namespace {

std::string Entries(const char* command, int count) {
    return std::string(command) + " " + std::to_string(count) +
           (count == 1 ? " ENTRY" : " ENTRIES");
}

}  // namespace

StepName NameForCommand(StepKind kind, const EditorState& state) {
    const bool block = state.MarkState != MarkState::NoBlock;
    // Both ends belong to the block: 3 to 5 gives 5 - 3 + 1 = 3. The state must still be the one
    // from before the command, which may move or clear the block.
    return {kind, block ? state.BlockEnd - state.BlockStart + 1 : 1};
}

StepName NameForCode(int code) {
    return {StepKind::DialingCode, code};
}

std::string StepText(StepName name) {
    switch (name.kind) {
        case StepKind::Erase:
            return Entries("ERASE", name.count);
        case StepKind::Delete:
            return Entries("DELETE", name.count);
        case StepKind::Move:
            return Entries("MOVE", name.count);
        case StepKind::Pack:
            return "PACK BLOCK";
        case StepKind::Insert:
            return "INSERT ENTRY";
        case StepKind::Add:
            return "ADD ENTRY";
        case StepKind::Revise:
            return "EDIT ENTRY";
        case StepKind::Sort:
            return "SORT";
        case StepKind::DialingCode:
            // Code 2 gives 'A' + 2, the letter C.
            return std::string("DIALING CODE ") + static_cast<char>('A' + name.count);
    }
    return {};
}

}  // namespace odx
