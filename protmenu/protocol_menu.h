#pragma once
// The protocol menu: shows the pages of filesrec.dat and runs the entries chosen, the shell,
// and quits on q. The menu data is read from the folder current at start, and every action
// ends back in that folder.

#include <ostream>

#include "platform/dos/environment.h"
#include "platform/pc/devices.h"

namespace protmenu {

// Runs until the user quits; gives the exit status (0). `terminal` takes the line shown
// before the shell, while the terminal is handed to the shell.
int RunProtocolMenu(pc::Devices devices, const dos::Environment& environment,
                    std::ostream& terminal);

}  // namespace protmenu
