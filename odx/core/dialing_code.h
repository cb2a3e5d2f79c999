#pragma once
// The clean-up of a dialing code after it was edited.

#include "dirfile/directory.h"

namespace odx {

// Removes trailing blanks and control characters from the code and makes every byte after its
// text, to the end of the 25-byte slot, NUL.
void TidyDialingCode(dirfile::DialingCode& code);

}  // namespace odx
