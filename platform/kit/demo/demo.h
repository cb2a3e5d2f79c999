#pragma once
// A small program that shows the window kit at work: a main window, a menu, a form with a
// menu-driven field and a secret field, Y/N questions and F1 help. Not installed; the
// end-to-end test drives it through tmux.

#include "platform/pc/devices.h"

namespace kit_demo {

// Runs until the user leaves (Esc and Y, or Alt-X); gives the exit status.
int Run(pc::Devices devices);

}  // namespace kit_demo
