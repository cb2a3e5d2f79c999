#pragma once
// Writing on the text screen as the menu's screens are laid out: places count column and row
// from 1, text goes at the cursor in the current attribute and moves the cursor on (to the next
// row after the last column), and a line can be ended.

#include <cstdint>
#include <string_view>

#include "platform/pc/screen.h"

namespace protmenu {

class TextWriter {
  public:
    TextWriter(pc::Screen& screen, std::uint8_t attribute)
        : screen_(screen), attribute_(attribute) {}

    void SetAttribute(std::uint8_t attribute) { attribute_ = attribute; }
    // Blanks every cell in the current attribute; the cursor goes to 1,1.
    void Clear();
    void GoTo(int column, int row);
    void Write(std::string_view text);
    void EndLine();
    // Takes back the character before the cursor, leaving a blank (line editing).
    void Rub();

  private:
    void Place();

    pc::Screen& screen_;
    std::uint8_t attribute_;
    int column_ = 1;
    int row_ = 1;
};

}  // namespace protmenu
