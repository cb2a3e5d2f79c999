#pragma once
// The keyboard reader of a BASIC INPUT statement with one text variable.

#include <optional>
#include <string>

#include "platform/console/console.h"

namespace console {

// Shows "? " and reads a line; the blanks before the reply are dropped, those after it kept.
// A reply that holds a comma is refused: "Redo from start" is shown on a line of its own and
// the reader starts again with "? ". No value at the end of the input.
std::optional<std::string> ReadKeyboardItem(Console& console);

}  // namespace console
