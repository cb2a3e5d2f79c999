/*
 * Shows a one-line message in a double-bordered box, with errors and notices differing only in
 * colour, and supplies the beep and the prompt style.
 */
#include "odx/screens/boxes.h"

#include "odx/core/fit_text.h"

namespace odx {
namespace {

void ShowMessageBox(Editor& editor, std::string_view message, std::uint8_t attribute) {
    kit::Window box(editor.kit, kMessageBoxFrame, {kit::Border::Double, attribute, attribute});
    // Longer messages are cut at kMessageWidth; shorter or empty ones pass unchanged.
    box.Write(0, 0, message.substr(0, kMessageWidth));
    Beep(editor);
    // Drops keys typed ahead, which would otherwise end the wait before the message is read.
    editor.kit.FlushKeys();
    editor.kit.WaitKey(kMessageBoxTicks);
}

}  // namespace

void Beep(Editor& editor) {
    editor.kit.Beep();
}

void ShowError(Editor& editor, std::string_view message) {
    ShowMessageBox(editor, message, editor.colours.ErrorAttr);
}

void ShowNotice(Editor& editor, std::string_view message) {
    ShowMessageBox(editor, message, editor.colours.NoticeAttr);
}

kit::WindowStyle PromptBoxStyle(const Editor& editor) {
    return {kit::Border::Double, editor.colours.PromptAttr, editor.colours.PromptAttr};
}

}  // namespace odx
