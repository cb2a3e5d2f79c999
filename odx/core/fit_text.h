#pragma once
// Shortening file names and messages to the room the screen gives them.

#include <cstddef>
#include <string>
#include <string_view>

namespace odx {

// The width of a message in the one-line boxes.
constexpr std::size_t kMessageWidth = 76;

// A name longer than `threshold` becomes its drive, "\...\" and its last component, whichever
// separators it is written with; what is still wider than `width` keeps only its end, after
// "...".
std::string AbbreviatePath(std::string_view name, std::size_t threshold, std::size_t width);

// The message of a format with one "%s" for a file name, shortening the name so that the
// message fits in `width`.
std::string FormatWithName(std::string_view format, std::string_view name,
                           std::size_t width = kMessageWidth);

}  // namespace odx
