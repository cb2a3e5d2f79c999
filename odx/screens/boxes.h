#pragma once
// The boxes that every command shares: the error and notice boxes, the prompt box and the
// beep.

#include <string_view>

#include "odx/screens/editor.h"
#include "platform/kit/rect.h"
#include "platform/kit/window.h"

namespace odx {

// Rows 13 to 15, columns 1 to 78: where the error, notice and prompt boxes stand.
constexpr kit::Rect kMessageBoxFrame{13, 1, 15, 78};

// A box waits this many clock ticks (about five seconds) for a key before it closes.
constexpr int kMessageBoxTicks = 91;

// The editor's beep (editor.h).
void Beep(Editor& editor);

// The error box: the message at row 14 from column 2, the beep, keys typed ahead discarded,
// then a key (consumed) or 91 ticks close it. A message wider than the box's 76 columns is cut
// to fit; messages that hold a file name shorten the name to fit beforehand (fit_text.h).
void ShowError(Editor& editor, std::string_view message);
// The same in the notice colours.
void ShowNotice(Editor& editor, std::string_view message);

// The style of the prompt box: a double frame, frame and text in PromptAttr. Prompts open it
// with kit::Window on kMessageBoxFrame and read their input with kit::RunLineInput.
kit::WindowStyle PromptBoxStyle(const Editor& editor);

}  // namespace odx
