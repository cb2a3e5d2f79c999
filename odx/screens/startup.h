#pragma once
// The whole program on any set of PC devices: the terminal's, or a headless set in tests.

#include <string>
#include <vector>

#include "odx/screens/editor.h"
#include "platform/pc/devices.h"

namespace odx {

// Runs the editor from its command line (without the program's name) until the user leaves;
// gives the exit status.
int RunOdx(const std::vector<std::string>& arguments, pc::Devices devices, Outside outside = {});

}  // namespace odx
