/*
 * Fits names into a given width: long paths lose their middle folders first, and what is still too
 * wide loses its start. FormatWithName gives the name whatever room the format's own text leaves.
 */
#include "odx/core/fit_text.h"

namespace odx {
namespace {

constexpr std::string_view kEllipsis = "...";

std::string KeepEnd(std::string_view text, std::size_t width) {
    if (text.size() <= width) {
        return std::string(text);
    }
    // The dots would leave no room for any text, so the plain end is kept.
    if (width <= kEllipsis.size()) {
        return std::string(text.substr(text.size() - width));
    }
    // Ten characters in width 8 become "..." and the last five.
    return std::string(kEllipsis).append(text.substr(text.size() - (width - kEllipsis.size())));
}

}  // namespace

std::string AbbreviatePath(std::string_view name, std::size_t threshold, std::size_t width) {
    if (name.size() <= threshold) {
        return KeepEnd(name, width);
    }
    const bool hasDrive = name.size() >= 2 && name[1] == ':';
    const std::size_t lastSeparator = name.find_last_of("\\/");
    // Without a separator the last component starts after the drive, so "C:" is not written twice.
    const std::size_t lastStart =
        lastSeparator == std::string_view::npos ? (hasDrive ? 2 : 0) : lastSeparator + 1;
    // The DOS form whatever the separators: "/.../" would look like a path from the root.
    std::string shortened(hasDrive ? name.substr(0, 2) : std::string_view());
    shortened += '\\';
    shortened += kEllipsis;
    shortened += '\\';
    shortened += name.substr(lastStart);
    return KeepEnd(shortened, width);
}

std::string FormatWithName(std::string_view format, std::string_view name, std::size_t width) {
    const std::size_t at = format.find("%s");
    if (at == std::string_view::npos) {
        return std::string(format);
    }
    const std::string_view before = format.substr(0, at);
    const std::string_view after = format.substr(at + 2);
    const std::size_t fixed = before.size() + after.size();
    // The test keeps the unsigned subtraction from wrapping. With 23 fixed characters, 53 of 76
    // are left; fixed text of 76 or more leaves an empty name.
    const std::size_t room = width > fixed ? width - fixed : 0;
    std::string message(before);
    message += AbbreviatePath(name, room, room);
    message += after;
    return message;
}

}  // namespace odx
