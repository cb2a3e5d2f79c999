#pragma once
// Format masks of input fields. Each mask character stands for one position of the field,
// except the switches between exclamation marks:
//
//   *        any printable character or a space (codes 20 hex and up, but not 7F)
//   ?        any character, as *
//   #        a digit 0 to 9
//   A        a letter (A to Z, a to z, and the PC's national letters such as 82 hex) or a space
//   F        a character allowed in a DOS file name: printable, not a space, and none of
//            * ? ; , = + < > | / [ ] and the double quote; letters are turned to upper case
//   <list>   one position that takes only the characters between the angle brackets
//   !U!      switches conversion of letters to upper case on for the positions after it
//            (a second !U! switches it off)
//   !R!      a right-alignment switch that some masks carry; it is accepted and changes
//            neither what may be typed nor how the field is shown
//   other    a position that takes only that very character
//
// Examples: "************************" is 24 positions of any text; "<78>" one position, 7
// or 8; "!R!<123456789>!R!##" three digits, the first not 0; "!U!FFFF" four file-name
// characters in upper case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class Mask {
  public:
    // The mask of `text`; an unclosed "<" makes the rest of the text its list.
    static Mask Parse(std::string_view text);

    int width() const { return static_cast<int>(positions_.size()); }
    // The character to store when `character` is typed at `position`, after upper-casing;
    // nothing when that position does not take it.
    std::optional<uint8_t> Accept(int position, uint8_t character) const;

  private:
    enum class Kind { Printable, Digit, Letter, FileName, List };
    struct Position {
        Kind kind;
        std::string list;  // for List (a single character for a literal)
        bool upper;
    };
    static bool Takes(const Position& position, uint8_t character);

    std::vector<Position> positions_;
};

// Letters a to z made A to Z; other bytes unchanged.
uint8_t UpperAscii(uint8_t character);

}  // namespace kit
