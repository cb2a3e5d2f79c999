#pragma once
// The parameter prompt: a cleared screen, the question on row 12 naming the entry or program,
// and a line of up to 80 characters typed on the row below.
//
// Line editing: Backspace takes back the last character, Esc the whole line, Enter ends it.
// Other control keys, and keys without a character, are ignored.

#include <string>
#include <string_view>

#include "platform/pc/devices.h"
#include "protmenu/colours.h"

namespace protmenu {

std::string AskForParameters(pc::Devices devices, const Colours& colours, std::string_view name);

}  // namespace protmenu
