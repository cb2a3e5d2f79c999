#pragma once
// The screens shown between two menus: the invalid key notice and the continue screen.

#include "platform/pc/devices.h"
#include "protmenu/colours.h"

namespace protmenu {

// Waits for a key without reading it: that key becomes the next menu choice.
void ShowInvalidKey(pc::Devices devices, const Colours& colours);

// After a run with the beep flag on: drops a key typed ahead, then beeps (500 Hz for 300 ms,
// 300 ms of silence, over and over) until any key, which it reads and drops.
void ShowContinue(pc::Devices devices, const Colours& colours);

}  // namespace protmenu
