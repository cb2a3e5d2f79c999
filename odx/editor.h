#pragma once
// The running editor: the window kit it draws with, its colours, its state and the directory
// in memory. Every command works on one Editor.

#include <chrono>

#include "odx/colours.h"
#include "odx/editor_state.h"
#include "platform/kit/kit.h"

namespace odx {

// The beep: the PC speaker through timer channel 2 with divisor 1330 (about 897 Hz), for 5 ms.
// The kit sounds it too, for keys that a field or a question refuses.
constexpr int kBeepHz = 1193182 / 1330;
constexpr std::chrono::milliseconds kBeepLength{5};

struct Editor {
    explicit Editor(kit::Kit& kit, const Colours& colours = kColourScheme)
        : kit(kit), colours(colours) {
        kit.SetBeep(kBeepHz, kBeepLength);
    }

    kit::Kit& kit;
    Colours colours;
    EditorState state;
    DirectoryImage image;
    bool leaving = false;  // set when the user has agreed to leave the program
};

}  // namespace odx
