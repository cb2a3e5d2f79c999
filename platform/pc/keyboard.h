#pragma once
// The keyboard as the BIOS gives it: 16-bit key codes (keys.h) from a type-ahead queue. The
// mouse reaches a program through it too, as keys (mouse.h).

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/pc/mouse.h"

namespace pc {

class Keyboard {
  public:
    virtual ~Keyboard() = default;

    // True when a key has been typed and not yet read. Does not wait.
    virtual bool KeyWaiting() = 0;
    // Waits until a key is waiting or `ticks` clock ticks (clock.h) have passed; true when a
    // key is waiting. Does not read it.
    virtual bool WaitForKey(int ticks) = 0;
    // Reads the next key, waiting as long as it takes.
    virtual uint16_t ReadKey() = 0;
    // Drops every key typed ahead.
    virtual void Flush() = 0;

    // From now on each mouse event becomes the keys `handler` gives for it, when the reading
    // reaches it. Without a handler the mouse does nothing.
    void SetMouseHandler(MouseHandler handler) { mouse_handler_ = std::move(handler); }
    const MouseHandler& mouse_handler() const { return mouse_handler_; }

  protected:
    std::vector<uint16_t> KeysFor(const MouseEvent& event) const {
        return mouse_handler_ ? mouse_handler_(event) : std::vector<uint16_t>{};
    }

  private:
    MouseHandler mouse_handler_;
};

// A mouse handler for as long as the scope lasts; the one before comes back after it.
class MouseScope {
  public:
    MouseScope(Keyboard& keyboard, MouseHandler handler)
        : keyboard_(keyboard), previous_(keyboard.mouse_handler()) {
        keyboard_.SetMouseHandler(std::move(handler));
    }
    ~MouseScope() { keyboard_.SetMouseHandler(std::move(previous_)); }
    MouseScope(const MouseScope&) = delete;
    MouseScope& operator=(const MouseScope&) = delete;

  private:
    Keyboard& keyboard_;
    MouseHandler previous_;
};

// For a wait for any key: a press of the left button is `key`.
inline MouseHandler ClickIsKey(uint16_t key) {
    return [key](const MouseEvent& event) {
        return event.LeftPress() ? std::vector<uint16_t>{key} : std::vector<uint16_t>{};
    };
}

}  // namespace pc
