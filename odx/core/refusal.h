#pragma once
// What a command that may refuse gives back: the message for the error box, or nothing when
// the command was done.

#include <string_view>

namespace odx {

// Empty when the command was done; otherwise the message that says why it was not.
using Refusal = std::string_view;

}  // namespace odx
