#pragma once
// The fatal error box: the message, the source module and the line, bright white on red.
// After one key (read plainly, so Alt-X is an ordinary key there) the program ends with
// status 1.

#include <string_view>

#include "platform/kit/kit.h"

namespace quickdir {

struct Fatal {
    std::string_view message;
    std::string_view module;
    int line = 0;
    friend bool operator==(const Fatal&, const Fatal&) = default;
};

// Shows the box and waits for a key; the caller then ends the program.
void ShowFatalBox(kit::Kit& kit, const Fatal& fatal);

}  // namespace quickdir
