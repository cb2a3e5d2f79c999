#pragma once
// Whether a terminal type can show the full screen, asked of the terminfo database before any
// screen is set up: the type must be known and able to place the cursor (dumb and hardcopy
// terminals cannot).

#include <string>

namespace pc {

// Why the terminal type `type` cannot show a full screen, as a sentence for the user; empty
// when it can. `fd` is the terminal's output, which terminfo may ask for its size.
std::string TerminalTypeRefusal(const std::string& type, int fd);

}  // namespace pc
