#pragma once
// quickdir [directory]: edits a version-2 dialing directory one entry at a time.
//
// The title box shows first. With no argument, or the argument KESTRL in any case, the user
// chooses the file from a list of "*.DIR" files; another argument names the file. A name
// without the extension .DIR ends the run at once with status 0. A file that is not a
// version-2 directory (23050 bytes) is refused with a notice before anything is read or
// written. Alt-X at any key the kit reads closes every window and ends the program with
// status 1.

#include <string>
#include <vector>

#include "platform/pc/devices.h"

namespace quickdir {

// `arguments` are the command-line arguments after the program name. Gives the exit status:
// 0 after a normal end, 1 after the fatal error box or a refusal (Alt-X exits directly).
int Run(pc::Devices devices, const std::vector<std::string>& arguments);

}  // namespace quickdir
