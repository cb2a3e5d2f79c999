/*
 * Runs a whole session: it reads the arguments, picks the video mode and colours, builds the kit
 * and the editor on the devices, loads the requested directory and hands control to the command
 * loop. When the loop returns, the windows are closed and the video mode is set back. The order of
 * construction matters, since the kit needs the speaker and the editor needs the kit.
 */
#include "odx/screens/startup.h"

#include "odx/core/command_line.h"
#include "odx/screens/boxes.h"
#include "odx/screens/command_loop.h"
#include "odx/screens/editor.h"
#include "odx/screens/help_file.h"
#include "odx/screens/list_screen.h"
#include "odx/screens/load.h"
#include "odx/screens/quiet_mode.h"
#include "odx/screens/reset.h"
#include "platform/kit/window.h"

namespace odx {
namespace {

constexpr int kListHelp = 1;

// The colour text modes: 80 and 40 columns, and 43 or 50 lines.
bool IsColourMode(int mode) {
    // A mode not listed here makes RunOdx start in monochrome.
    return mode == pc::kColourMode || mode == 1 || mode == 64;
}

void SetUpHelp(Editor& editor) {
    kit::HelpStyle style;
    style.frame = {3, 8, 21, 71};
    style.border = kit::Border::Double;
    style.frame_attribute = editor.colours.AccentAttr;
    style.text_attribute = editor.colours.TextAttr;
    style.title_attribute = editor.colours.AccentAttr;
    editor.kit.SetHelp(LoadHelpFile(), style);
    editor.kit.SetHelpCategory(kListHelp);
}

// Steps 6 and 7 of the start: the empty list, the command line's complaint, the file.
void LoadRequestedFile(Editor& editor, bool illegalArgument) {
    ResetEditor(editor);
    // The records are blanked before DrawList, so an empty list already stands behind the boxes
    // that may open below.
    for (dirfile::DirectoryEntry& record : editor.image.directory.entries) {
        dirfile::ClearEntry(record);
    }
    DrawList(editor);
    // The complaint does not stop the start: the requested file is still loaded once the box has
    // closed.
    if (illegalArgument) {
        ShowError(editor, "ILLEGAL COMMAND LINE ARGUMENT.");
    }
    const int code = LoadDirectory(editor, editor.state.requestedFileName);
    // Zero and negative codes pass without a message. For a positive one the text is built from
    // the requested name, and then the current name becomes the untitled one.
    if (code > 0) {
        ShowError(editor, LoadMessage(code, editor.state.requestedFileName));
        editor.state.currentFileName = kUntitledFileName;
        ShowFileName(editor);
    }
}

}  // namespace

int RunOdx(const std::vector<std::string>& arguments, pc::Devices devices, Outside outside) {
    const CommandLine line = ParseCommandLine(arguments);
    // Read before SetVideoMode changes it, because it decides the colours and is the mode to
    // return to.
    const int savedMode = devices.display.VideoMode();
    const bool monochrome = line.monochrome || !IsColourMode(savedMode);
    devices.display.SetVideoMode(monochrome ? pc::kMonochromeMode : pc::kColourMode);

    QuietSpeaker speaker(devices.speaker);
    kit::Kit kit({devices.screen, devices.keyboard, devices.clock, speaker, devices.display});
    Editor editor(kit, monochrome ? kMonochromeScheme : kColourScheme, outside);
    // The quiet flag lives in the editor, which is built after the kit that already holds this
    // speaker, so the two are joined here.
    speaker.Follow(editor.state.quiet);
    editor.state.requestedFileName = line.fileName;
    editor.state.monochrome = line.monochrome;
    SetQuiet(editor, line.quiet);
    // The last SetVideoMode reads this field and not the local, so the field decides which mode is
    // left behind.
    editor.state.savedVideoMode = savedMode;
    SetUpHelp(editor);
    devices.screen.ShowCursor(false);
    {
        // The braces end the main window's life before CloseAll and the change of mode.
        kit::Window main(kit, kMainWindowFrame, MainWindowStyle(editor));
        DrawFixedScreen(editor, main);
        LoadRequestedFile(editor, line.illegalArgument);
        RunCommandLoop(editor);
    }
    kit.CloseAll();
    devices.display.SetVideoMode(editor.state.savedVideoMode);
    return 0;
}

}  // namespace odx
