#pragma once
// The keyboard as the BIOS gives it: 16-bit key codes (keys.h) from a type-ahead queue.

#include <cstdint>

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
};

}  // namespace pc
