/*
 * Keeps the quiet flag in step with the display and the legend. SetQuiet changes the state and the
 * display without drawing; ToggleQuiet also redraws the indicator. QuietSpeaker reads the flag
 * through a pointer at each tone, so a switch counts from the next tone on, and the flag must
 * outlive the speaker's use of it.
 */
#include "odx/screens/quiet_mode.h"

#include "odx/screens/commands.h"

namespace odx {
namespace {

constexpr int kIndicatorRow = 20;
constexpr int kIndicatorColumn = 55;

}  // namespace

void QuietSpeaker::Tone(int frequency_hz, std::chrono::milliseconds length) {
    // Until Follow has been called, tones pass through.
    if (quiet_ == nullptr || !*quiet_) {
        speaker_.Tone(frequency_hz, length);
    }
}

void ShowQuietIndicator(Editor& editor) {
    pc::Screen& screen = editor.kit.screen();
    if (editor.state.quiet) {
        screen.Write(kIndicatorRow, kIndicatorColumn, "ON", editor.colours.AccentAttr);
    } else {
        screen.Write(kIndicatorRow, kIndicatorColumn, "  ", editor.colours.TextAttr);
    }
}

void SetQuiet(Editor& editor, bool quiet) {
    editor.state.quiet = quiet;
    editor.kit.display().SetQuiet(quiet);
}

void ToggleQuiet(Editor& editor, std::uint16_t) {
    SetQuiet(editor, !editor.state.quiet);
    ShowQuietIndicator(editor);
}

}  // namespace odx
