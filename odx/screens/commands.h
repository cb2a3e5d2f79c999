#pragma once
// Every command of the list screen. Each runs with the key that called it (the go-to command
// takes its first digit from it) and returns to the command loop, which redraws the list.
//
// The commands of later stages that are not built yet are defined in commands_pending.cpp:
// each only sounds the beep. Building one means moving its definition out of that file.

#include <cstdint>
#include <optional>

#include "odx/core/undo_steps.h"

namespace odx {

struct Editor;

using Command = void (*)(Editor& editor, std::uint16_t key);

// Leaving the program (Esc, Alt+X).
void ExitCommand(Editor& editor, std::uint16_t key);

// The list itself.
void ToggleDisplay(Editor& editor, std::uint16_t key);
void CursorDown(Editor& editor, std::uint16_t key);
void CursorUp(Editor& editor, std::uint16_t key);
void NextPage(Editor& editor, std::uint16_t key);
void PreviousPage(Editor& editor, std::uint16_t key);
void FirstPage(Editor& editor, std::uint16_t key);
void LastPage(Editor& editor, std::uint16_t key);

// The entry form.
void ReviseEntry(Editor& editor, std::uint16_t key);

// Marks and blocks.
void MarkOnOff(Editor& editor, std::uint16_t key);
void ClearMarks(Editor& editor, std::uint16_t key);
void EraseEntries(Editor& editor, std::uint16_t key);
void DeleteEntries(Editor& editor, std::uint16_t key);
void MoveBlock(Editor& editor, std::uint16_t key);
void PackBlock(Editor& editor, std::uint16_t key);
void InsertEntry(Editor& editor, std::uint16_t key);
void AddEntry(Editor& editor, std::uint16_t key);
void SortBlock(Editor& editor, std::uint16_t key);

// Finding entries.
void FindEntry(Editor& editor, std::uint16_t key);
void FindNext(Editor& editor, std::uint16_t key);
void GoToEntry(Editor& editor, std::uint16_t key);

// Printing, dialing codes, exchange, shell and quiet mode.
void PrintDirectory(Editor& editor, std::uint16_t key);
void EditDialingCodes(Editor& editor, std::uint16_t key);
void ExchangeDirectory(Editor& editor, std::uint16_t key);
void JumpToDos(Editor& editor, std::uint16_t key);
void ToggleQuiet(Editor& editor, std::uint16_t key);

// Undo (U, Ctrl-Z) and redo (Ctrl-Y), and the end of the notice they leave under the legend.
void UndoCommand(Editor& editor, std::uint16_t key);
void RedoCommand(Editor& editor, std::uint16_t key);
void ClearUndoNotice(Editor& editor);

// The command bound to a 16-bit key code, or nullptr for a key that is not a command.
Command CommandForKey(std::uint16_t key);
// The kind of undo step that the command of the key makes when it changes the directory;
// nothing for a command that makes its own steps or none.
std::optional<StepKind> StepForKey(std::uint16_t key);

}  // namespace odx
