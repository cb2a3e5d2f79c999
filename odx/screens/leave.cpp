/*
 * Puts the two yes/no questions on the way out of the program and acts on the answers. ExitCommand
 * calls ExitToDos, which asks about leaving and, when the change count reports changes, goes on to
 * ConfirmSave. editor.leaving is set only if there was nothing to save or ConfirmSave gave true.
 * Each question's box lives in an inner block, so it is destroyed before the next box opens.
 */
#include "odx/screens/leave.h"

#include "odx/core/save.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "platform/kit/ask.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

constexpr int kSaveHelp = 20;
constexpr int kQuestionRow = 3;

}  // namespace

bool ConfirmSave(Editor& editor) {
    const Colours& colours = editor.colours;
    bool saved = true;
    {
        kit::Window window(editor.kit, {1, 5, 5, 31},
                           {kit::Border::Double, colours.TextAttr, colours.AccentAttr});
        window.Write(1, 0, " SAVE CHANGES? (Y/N) ");
        const bool save = kit::AskYesNo(editor.kit, {.row = kQuestionRow,
                                                     .column = 27,
                                                     .default_yes = true,
                                                     .attribute = colours.TextAttr,
                                                     .beep_on_other_keys = true,
                                                     .help = kSaveHelp});
        if (save) {
            saved = SaveDirectory(editor.state, editor.image);
        }
    }
    // Tested after the block, so the question's box is gone before the error box appears.
    if (!saved) {
        ShowError(editor, "ERROR SAVING DIALING DIRECTORY FILE.");
    }
    return saved;
}

void ExitToDos(Editor& editor) {
    const Colours& colours = editor.colours;
    bool yes = false;
    {
        kit::Window window(editor.kit, {1, 5, 5, 30},
                           {kit::Border::Double, colours.TextAttr, colours.AccentAttr});
        window.Write(1, 0, " EXIT TO DOS? (Y/N) ");
        window.Write(1, 20, "Yes", colours.TextAttr);
        window.PlaceCursor(1, 20);
        const pc::MouseScope clicks(editor.kit.keyboard(), kit::YesNoClicks(editor.kit.screen()));
        const std::uint8_t answer = pc::key::Character(editor.kit.ReadKey());
        // Y, y and Enter mean yes; every other key, Esc included, means staying in the program.
        yes = answer == 'Y' || answer == 'y' || answer == '\r';
    }
    // The order matters: without changes the save question is not put at all, and a failed save
    // keeps the editor running.
    if (yes && (!editor.state.ChangeCount.Modified() || ConfirmSave(editor))) {
        editor.leaving = true;
    }
}

void ExitCommand(Editor& editor, std::uint16_t) {
    ExitToDos(editor);
}

}  // namespace odx
