// Commands of the list screen that are still to be built. Each sounds the beep and nothing
// more; building one means moving its definition out of this file into its own.

#include "odx/boxes.h"
#include "odx/commands.h"

namespace odx {

void MarkOnOff(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void ClearMarks(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void EraseEntries(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void DeleteEntries(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void MoveBlock(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void PackBlock(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void InsertEntry(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void AddEntry(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void SortBlock(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void FindEntry(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void FindNext(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void GoToEntry(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void PrintDirectory(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void EditDialingCodes(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void ExchangeDirectory(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void JumpToDos(Editor& editor, std::uint16_t) {
    Beep(editor);
}
void ToggleQuiet(Editor& editor, std::uint16_t) {
    Beep(editor);
}

}  // namespace odx
