#pragma once
// The title phase: the shaded backdrop (rows 0 to 23), the status bar on row 23 and the title
// box with the build's date and time, shown until a key or 72 clock ticks.

#include <string>
#include <string_view>

#include "platform/kit/kit.h"
#include "platform/pc/screen.h"

namespace quickdir {

constexpr int kStatusRow = 23;

// Row 23 in the status bar colour with `text` centred in its own colour.
void DrawStatusBar(pc::Screen& screen, std::string_view text);

// "{ Compiled - DATE, TIME }" with the date and time of the build.
std::string CompiledCredit();

void ShowTitle(kit::Kit& kit);

}  // namespace quickdir
