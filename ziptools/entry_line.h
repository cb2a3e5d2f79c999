#pragma once
// The entry line: one fixed-column text per ZIP entry.
//
//   1-7 compressed size, 8-14 uncompressed size, 15-24 method, 25-26 ratio, 27 "%",
//   29-30 month, 32-33 day, 35-38 year, 40-41 hour, 43-44 minute, 46-47 second,
//   49 onward the name; nothing past column 255.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ziptools/local_header.h"

namespace ziptools {

constexpr std::size_t kLineLimit = 255;
constexpr std::size_t kNameColumn = 49;
constexpr std::size_t kNameRoom = kLineLimit - (kNameColumn - 1);

// The plain decimal text of `value` ("0" becomes a single blank), padded on the left with blanks
// to `width`, or cut to its first `width` characters.
std::string BlankPadded(std::int64_t value, std::size_t width);

// The plain decimal text of `value`, padded on the left with "0" to `width`, or cut to its first
// `width` characters.
std::string ZeroPadded(int value, std::size_t width);

// The 10-character text for the low byte of the method field.
std::string_view MethodText(std::uint16_t method);

// The saving in percent, rounded: 100 * (1 - compressed / uncompressed) + 0.5, truncated, with an
// uncompressed size of 0 or less counted as 1.
std::int64_t Ratio(std::int32_t compressed, std::int32_t uncompressed);

// Fills `line` with the entry line of `header` and the first bytes of its `name`.
void FormatEntryLine(const LocalHeader& header, std::string_view name, std::string& line);

}  // namespace ziptools
