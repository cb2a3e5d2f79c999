#pragma once
// Code page 437, the PC's character set, against Unicode: every one of the 256 characters has
// its glyph (00 shows as a space; 01 to 1F and 7F are the PC's symbols, such as the triangle
// 10 hex and the house 7F hex; FF is the no-break space).

#include <cstdint>
#include <optional>

namespace pc {

char32_t Cp437ToUnicode(uint8_t character);

// The CP437 byte for a character typed in Unicode: ASCII as it stands (20 to 7E hex), and the
// characters of 80 to FF hex. Control characters and the symbols of 01 to 1F are not typed,
// so they give nothing, as does any character outside the code page.
std::optional<uint8_t> UnicodeToCp437(char32_t character);

// A plain ASCII stand-in for a terminal that cannot show Unicode: lines and corners become
// '-', '|' and '+', shades '#', letters with accents their base letter where one is obvious,
// and anything else '?'.
char Cp437ToAscii(uint8_t character);

}  // namespace pc
