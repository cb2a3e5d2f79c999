#pragma once
// Code page 437, the character set of the PC text screen, and its Unicode glyphs.
//
// Files and the programs hold CP437 bytes; only text shown on a terminal is converted to UTF-8,
// and only text typed at a terminal is converted back.

#include <string>
#include <string_view>

namespace console {

// The Unicode code point of the glyph that the PC shows for `byte` (0 shows as a blank).
char32_t Cp437Glyph(unsigned char byte);

// Appends the UTF-8 form of `code`.
void AppendUtf8(std::string& out, char32_t code);

// CP437 text as a terminal is to show it, in UTF-8: every byte as its glyph, except the controls
// that act on a line (CR, LF, TAB, BS and the bell), which stay as they are.
std::string Cp437ForTerminal(std::string_view text);

// UTF-8 text as CP437 bytes; characters that CP437 lacks (and bytes that are not valid UTF-8)
// become "?".
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace console
