#pragma once
// The running editor: the window kit it draws with, its colours, its state and the directory
// in memory. Every command works on one Editor.

#include <chrono>
#include <iostream>

#include "odx/core/editor_state.h"
#include "odx/core/undo_history.h"
#include "odx/screens/colours.h"
#include "platform/dos/environment.h"
#include "platform/kit/kit.h"

namespace odx {

// The beep: the PC speaker through timer channel 2 with divisor 1330 (about 897 Hz), for 5 ms.
// The kit sounds it too, for keys that a field or a question refuses.
constexpr int kBeepHz = 1193182 / 1330;
constexpr std::chrono::milliseconds kBeepLength{5};

// What the editor uses beyond the PC: the environment that the shell inherits (PROMPT is
// changed in it) and the printer ports are read from, and the terminal's own stream, on which
// the shell is started.
struct Outside {
    dos::Environment& environment = dos::SystemEnvironment();
    std::ostream& terminal = std::cout;
};

struct Editor {
    explicit Editor(kit::Kit& kit, const Colours& colours = kColourScheme, Outside outside = {})
        : kit(kit), colours(colours), outside(outside) {
        kit.SetBeep(kBeepHz, kBeepLength);
    }

    kit::Kit& kit;
    Colours colours;
    Outside outside;
    EditorState state;
    DirectoryImage image;
    UndoHistory history;
    bool undoNoticeShown = false;  // the row under the legend tells what was undone or redone
    bool leaving = false;          // set when the user has agreed to leave the program
};

}  // namespace odx
