#pragma once
// Frames, rules and shadows drawn with the PC's line characters.

#include <cstdint>

#include "platform/kit/rect.h"
#include "platform/pc/screen.h"

namespace kit {

enum class Border { None, Single, Double };

// The attribute of a shadow's cells: dark grey on black. Their characters stay as they were.
constexpr uint8_t kShadowAttribute = 0x08;

// Draws a frame on the edge of `frame` (nothing for Border::None); the inside is untouched.
void DrawFrame(pc::Screen& screen, const Rect& frame, Border border, uint8_t attribute);

// The shadow falls one row below and two columns to the right of `frame`.
void DrawShadow(pc::Screen& screen, const Rect& frame);
// `frame` together with its shadow.
Rect WithShadow(const Rect& frame);

// A horizontal line of `line` characters across `frame` at screen row `row`, joined to the
// frame's sides with the matching junction characters (a single rule in a double frame runs
// from C7 hex to B6 hex). With a frameless rectangle the line runs across its whole width.
void DrawRule(pc::Screen& screen, const Rect& frame, Border frame_border, int row, Border line,
              uint8_t attribute);

// The junction where a horizontal `line` meets the `frame_border` side (left or right).
uint8_t Junction(Border frame_border, Border line, bool left_side);

}  // namespace kit
