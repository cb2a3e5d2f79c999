#pragma once
// "Are You Sure (Y/N)? " in a small centred window, with a one-character answer cell and the
// cursor on it. One key is read plainly (Alt-X is an ordinary key here); only Y or y confirms.

#include "platform/kit/kit.h"

namespace quickdir {

bool AreYouSure(kit::Kit& kit);

}  // namespace quickdir
