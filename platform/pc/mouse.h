#pragma once
// Mouse events as the terminal reports them (xterm's button-event tracking), and the pieces
// that turn them into a program's keys.
//
// The terminal's reports are decoded by key_decoder.h, in the same stream as the keys. A
// program gives the keyboard a MouseHandler (keyboard.h), which turns each event into the keys
// that the same action takes, when the program's reading reaches it: a mouse action is never
// more than a second way to type keys.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace pc {

struct MouseEvent {
    enum class Button : uint8_t { Left, Middle, Right, WheelUp, WheelDown, None };
    enum class Action : uint8_t { Press, Release, Drag };
    Button button = Button::Left;
    Action action = Action::Press;
    int row = 0;  // the screen's cell, from 0; may lie past the screen's edge
    int column = 0;
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;

    bool LeftPress() const { return button == Button::Left && action == Action::Press; }
    bool Wheel() const { return button == Button::WheelUp || button == Button::WheelDown; }
};

// Turns one event into keys (none: the event does nothing).
using MouseHandler = std::function<std::vector<uint16_t>(const MouseEvent&)>;

// Tells a double-click: a press of the left button on the same row as the one before, within
// half a second on the program's clock.
class DoubleClick {
  public:
    // Notes a left press at `tick`; true when it completes a double-click (the next press
    // then starts a new one).
    bool Press(const MouseEvent& event, int64_t tick);

  private:
    int64_t last_tick_ = 0;
    int last_row_ = -1;
};

// The terminal's sequences that turn button-event reporting in its SGR form on and off
// (xterm modes 1000, 1002 and 1006).
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

// False when KESTREL_MOUSE=0 leaves the mouse to the terminal.
bool MouseWanted();

}  // namespace pc
