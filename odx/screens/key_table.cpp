#include <array>
#include <optional>

#include "odx/screens/commands.h"

namespace odx {
namespace {

struct Binding {
    std::uint16_t key;
    Command command;
};

// Keys are full BIOS codes: scan code high, character low. Letters are bound in both cases;
// the digits are those of the top row only.
constexpr std::array<Binding, 61> kBindings = {{
    {0x011B, ExitCommand},       {0x2D00, ExitCommand},  // Esc, Alt+X
    {0x0231, GoToEntry},         {0x0332, GoToEntry},         {0x0433, GoToEntry},
    {0x0534, GoToEntry},         {0x0635, GoToEntry},         {0x0736, GoToEntry},
    {0x0837, GoToEntry},         {0x0938, GoToEntry},         {0x0A39, GoToEntry},
    {0x2247, GoToEntry},         {0x2267, GoToEntry},                                 // G
    {0x2146, FindEntry},         {0x2166, FindEntry},                                 // F
    {0x314E, FindNext},          {0x316E, FindNext},                                  // N
    {0x1C0D, ReviseEntry},       {0x1352, ReviseEntry},       {0x1372, ReviseEntry},  // Enter, R
    {0x1E41, AddEntry},          {0x1E61, AddEntry},                                  // A
    {0x5200, InsertEntry},       {0x1749, InsertEntry},       {0x1769, InsertEntry},  // Ins, I
    {0x1245, EraseEntries},      {0x1265, EraseEntries},                              // E
    {0x5300, DeleteEntries},                                                          // Del
    {0x324D, MoveBlock},         {0x326D, MoveBlock},                                 // M
    {0x1950, PackBlock},         {0x1970, PackBlock},                                 // P
    {0x2E43, ClearMarks},        {0x2E63, ClearMarks},                                // C
    {0x3D00, MarkOnOff},                                                              // F3
    {0x1F53, SortBlock},         {0x1F73, SortBlock},                                 // S
    {0x264C, PrintDirectory},    {0x266C, PrintDirectory},                            // L
    {0x2044, EditDialingCodes},  {0x2064, EditDialingCodes},                          // D
    {0x2D58, ExchangeDirectory}, {0x2D78, ExchangeDirectory},                         // X
    {0x244A, JumpToDos},         {0x246A, JumpToDos},                                 // J
    {0x1051, ToggleQuiet},       {0x1071, ToggleQuiet},                               // Q
    {0x1454, ToggleDisplay},     {0x1474, ToggleDisplay},                             // T
    {0x4800, CursorUp},                                                               // Up
    {0x5000, CursorDown},        {0x3920, CursorDown},                                // Down, Space
    {0x4900, PreviousPage},                                                           // PgUp
    {0x5100, NextPage},                                                               // PgDn
    {0x4700, FirstPage},                                                              // Home
    {0x4F00, LastPage},                                                               // End
    {0x1655, UndoCommand},       {0x1675, UndoCommand},       {0x2C1A, UndoCommand},  // U, Ctrl-Z
    {0x1519, RedoCommand},                                                            // Ctrl-Y
}};

struct UndoStep {
    Command command;
    StepKind kind;
};

// The commands that the undo history records, each as one step. The dialing codes command
// makes a step of each code it changes by itself.
constexpr std::array<UndoStep, 8> kUndoSteps = {{
    {ReviseEntry, StepKind::Revise},
    {AddEntry, StepKind::Add},
    {InsertEntry, StepKind::Insert},
    {EraseEntries, StepKind::Erase},
    {DeleteEntries, StepKind::Delete},
    {MoveBlock, StepKind::Move},
    {PackBlock, StepKind::Pack},
    {SortBlock, StepKind::Sort},
}};

}  // namespace

Command CommandForKey(std::uint16_t key) {
    for (const Binding& binding : kBindings) {
        if (binding.key == key) {
            return binding.command;
        }
    }
    return nullptr;
}

std::optional<StepKind> StepForKey(std::uint16_t key) {
    const Command command = CommandForKey(key);
    for (const UndoStep& step : kUndoSteps) {
        if (step.command == command) {
            return step.kind;
        }
    }
    return std::nullopt;
}

}  // namespace odx
