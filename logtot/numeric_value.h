#pragma once
// The numeric value of a text, as BASIC's VAL gives it: the decimal number the text begins with
// (sign, digits, decimal point and fraction, exponent), blanks, tabs and line feeds ignored
// wherever they stand; 0 when the text does not begin with a number.

#include <cstdint>
#include <string_view>

namespace logtot {

double NumericValue(std::string_view text);

// The numeric value without its fraction, for the two-character pieces of an elapsed time.
std::int64_t WholeValue(std::string_view text);

}  // namespace logtot
