#pragma once
// Text fields as CSV cells: CP437 bytes as UTF-8, the control bytes 01 to 1F and 7F as their
// PC glyphs so that every cell stays printable. A text that a spreadsheet would take for a
// formula (it begins with =, +, - or @), or that begins with an apostrophe, is written with a
// leading apostrophe; reading removes one leading apostrophe from every text.

#include <cstddef>
#include <string>
#include <string_view>

namespace dircsv {

std::string TextToCell(std::string_view bytes);

// The CP437 bytes of a cell, at most `capacity` of them. False, with the reason, when a
// character has no CP437 form or the text is too long.
bool CellToText(std::string_view cell, std::size_t capacity, std::string& bytes,
                std::string& reason);

}  // namespace dircsv
