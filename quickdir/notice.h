#pragma once
// A notice of what the program will not do, in a centred box like the fatal error box: the
// lines, an empty line and "Press any key . . .". One key closes it.

#include <string>
#include <vector>

#include "platform/kit/kit.h"

namespace quickdir {

void ShowNotice(kit::Kit& kit, const std::vector<std::string>& lines);

}  // namespace quickdir
