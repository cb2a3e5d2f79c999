#pragma once
// The lines, corners, shades and blocks of code page 437 in a terminal's own line-drawing set
// (the curses alternate character set, for terminals without UTF-8). The set has single lines
// only, so double lines and their junctions become the single ones of the same shape. Each
// result is the set's character as the terminfo `acsc` capability names it: 'q' a horizontal
// line, 'x' a vertical one, 'l' 'k' 'm' 'j' the corners, 't' 'u' 'w' 'v' the tees, 'n' the
// cross, 'a' the checkerboard and '0' the solid block.

#include <cstdint>

namespace pc {

// The line-drawing character for `character`, or 0 when it is none of these.
char Cp437ToLineDrawing(uint8_t character);

}  // namespace pc
