// The jump to DOS (J): the command interpreter on the terminal until the user leaves it, with
// a PROMPT that says how to come back.

#include <string>
#include <string_view>

#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "platform/dos/child.h"
#include "platform/dos/folders.h"
#include "platform/kit/window.h"

namespace odx {
namespace {

constexpr std::string_view kReturnSentence = "Type EXIT to return to ODX";
constexpr kit::Rect kWholeScreen{0, 0, 24, 79};
constexpr kit::Rect kShellErrorFrame{13, 1, 16, 78};

std::string_view FailureReason(dos::StartFailure failure) {
    switch (failure) {
        case dos::StartFailure::NotFound:
            return "COMMAND PROCESSOR NOT FOUND";
        case dos::StartFailure::NoMemory:
            return "INSUFFICIENT MEMORY";
        case dos::StartFailure::EnvironmentTooLarge:
            return "ENVIRONMENT TOO LARGE";
        case dos::StartFailure::NotExecutable:
            return "COMMAND PROCESSOR NOT EXECUTABLE--INVALID FORMAT";
        default:
            return "UNKNOWN ERROR";
    }
}

void ShowShellFailure(Editor& editor, dos::StartFailure failure) {
    const std::uint8_t attribute = editor.colours.ErrorAttr;
    kit::Window box(editor.kit, kShellErrorFrame, {kit::Border::Double, attribute, attribute});
    box.Write(0, 0, "ERROR:  UNABLE TO SHELL TO DOS");
    box.Write(1, 0, FailureReason(failure));
    Beep(editor);
    editor.kit.WaitKey(kMessageBoxTicks);
}

// The interpreter started on the terminal, with the screen cleared beneath it; how it failed
// to start, or StartFailure::None.
dos::StartFailure RunShell(Editor& editor, kit::Window& blank) {
    blank.PlaceCursor(0, 0);
    editor.kit.Suspend();
    // Shells that take no notice of PROMPT (those of Linux) still tell the user how to return.
    editor.outside.terminal << kReturnSentence << "\r\n" << std::flush;
    const dos::ChildResult result = dos::RunThroughInterpreter("", editor.outside.environment);
    editor.kit.Resume();
    return result.failure;
}

}  // namespace

void JumpToDos(Editor& editor, std::uint16_t) {
    dos::Environment& environment = editor.outside.environment;
    const std::string prompt = environment.Get("PROMPT").value_or("");
    if (prompt.find(kReturnSentence) == std::string::npos) {
        environment.Set("PROMPT", std::string(kReturnSentence) + "\r\n" + prompt);
    }
    const std::string folder = dos::CurrentFolder();
    {
        kit::Window blank(editor.kit, kWholeScreen, {kit::Border::None, 0x07, 0x07});
        const dos::StartFailure failure = RunShell(editor, blank);
        if (failure != dos::StartFailure::None) {
            blank.Close();
            ShowShellFailure(editor, failure);
        }
    }
    environment.Set("PROMPT", prompt);
    dos::ChangeFolder(folder);
}

}  // namespace odx
