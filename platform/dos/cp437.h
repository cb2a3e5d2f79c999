#pragma once
// Code page 437, the PC's character set, against Unicode. Files and the programs hold CP437
// bytes; only text shown on a terminal is converted, and only text typed at one converted back.
// Every one of the 256 bytes has its glyph: 00 shows as a space, 01 to 1F and 7F are the PC's
// symbols (the triangle 10 hex, the house 7F hex), FF is the no-break space.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is `code`: ASCII 20 to 7E as it stands, else the first byte of the
// table with that glyph; nothing when the code page lacks it.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t code);

// Appends the UTF-8 form of `code`.
void AppendUtf8(std::string& out, char32_t code);

// Decodes one UTF-8 character of `text` at `at`, moving `at` past it; U+FFFD when malformed.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace dos
