#pragma once
// Pick lists: a framed window of text lines with a selection bar; the lines scroll when there
// are more than the window's rows. Up, Down, PgUp, PgDn, Home and End move the bar, Enter
// chooses, Esc cancels (when allowed). The lines stand from the first column inside the
// frame, as they are; an optional heading is written on the top border from its second
// column.
//
//   std::optional<int> line = kit::RunPickList(
//       kit, kit::PickListFrame(8, 14, 20, lines), lines, 0,
//       {.shadow = true, .heading = "< # > ...", .heading_attribute = 0x4F});

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/frame.h"
#include "platform/kit/kit.h"
#include "platform/kit/rect.h"

namespace kit {

struct PickListStyle {
    Border border = Border::Double;
    uint8_t frame_attribute = 0x1F;
    uint8_t text_attribute = 0x1F;
    uint8_t bar_attribute = 0x2F;
    bool shadow = false;
    std::string heading;
    uint8_t heading_attribute = 0x1F;
    bool allow_escape = true;
};

// The frame from row `top`, column `left` down to row `bottom`, just wide enough inside for
// the longest line.
Rect PickListFrame(int top, int left, int bottom, const std::vector<std::string>& lines);

// The index of the chosen line, or nothing after Esc (or for an empty list, which is not
// shown). The bar starts on line `start`.
std::optional<int> RunPickList(Kit& kit, const Rect& frame, const std::vector<std::string>& lines,
                               int start, const PickListStyle& style);

}  // namespace kit
