#pragma once
// The numeric value of a text, as BASIC's VAL gives it: the decimal number the text begins with
// (sign, digits, decimal point and fraction, exponent), blanks, tabs and line feeds ignored
// wherever they stand; 0 when the text does not begin with a number.

#include <cstdint>
#include <string_view>

namespace logtot {

double NumericValue(std::string_view text);

// The numeric value without its fraction; 0 where that is too large to be a count.
std::int64_t TruncatedValue(std::string_view text);

// The same for the two-character pieces of an elapsed time, which are nearly always two digits.
inline std::int64_t WholeValue(std::string_view text) {
    if (text.size() == 2) {
        const unsigned tens = static_cast<unsigned char>(text[0]) - unsigned{'0'};
        const unsigned ones = static_cast<unsigned char>(text[1]) - unsigned{'0'};
        if (tens < 10 && ones < 10) {
            return tens * 10 + ones;
        }
    }
    return TruncatedValue(text);
}

}  // namespace logtot
