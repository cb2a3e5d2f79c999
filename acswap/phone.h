#pragma once
// Rewriting the area code of one telephone number: a number that begins with the old area
// loses it, a local number (nnn-nnnn) gains the new one.

#include <string_view>

#include "dirfile/bytes.h"

namespace acswap {

using phone_number = dirfile::TextField<21>;

enum class area_change { none, removed, added };

// At most one change, tested in this order:
// - removed: the first five characters equal `old_area`; the first six (the area and the
//   separator after it) are dropped, and the bytes that the old text held beyond the new one,
//   and the byte after them, become NUL. Six characters or fewer leave an empty number.
// - added: the fourth character is "-"; the number becomes `new_area`, "-" and the old text.
//   A number longer than 14 characters has no room for the six more and is left unchanged.
// Bytes beyond the ones named stay as they were.
area_change swap_area(phone_number& number, std::string_view old_area, std::string_view new_area);

}  // namespace acswap
