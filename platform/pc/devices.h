#pragma once
// The PC as a program sees it. A back end (terminal.h, headless.h) owns the parts and hands
// out this bundle of references; programs and the window kit take it and nothing else.

#include "platform/pc/clock.h"
#include "platform/pc/display.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/screen.h"
#include "platform/pc/speaker.h"

namespace pc {

struct Devices {
    Screen& screen;
    Keyboard& keyboard;
    Clock& clock;
    Speaker& speaker;
    Display& display;
};

}  // namespace pc
