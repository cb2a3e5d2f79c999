/*
 * Splits DOS names and compares them without regard to case, folding ASCII letters only, so
 * results do not depend on the locale's case rules.
 */
#include "platform/dos/names.h"

#include <algorithm>

namespace dos {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

char UpperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperChar);
    return upper;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes the second range to be as long as the
    // first.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return UpperChar(x) == UpperChar(y);
           });
}

// For "c:\Dir\a.b.txt" the parts are "C", "\Dir\", "a.b" and "txt".
DosName SplitName(std::string_view name) {
    DosName parts;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        parts.drive = std::string(1, UpperChar(name[0]));
        name.remove_prefix(2);
    }
    const auto last = std::find_if(name.rbegin(), name.rend(), IsSeparator);
    // The distance from the reverse end is the index just past the last separator, or 0 when there
    // is none.
    const std::size_t start = static_cast<std::size_t>(name.rend() - last);
    parts.folder = std::string(name.substr(0, start));
    const std::string_view file = name.substr(start);
    const auto dot = file.rfind('.');
    // The dots of "." and ".." are the name itself and start no extension.
    if (dot == std::string_view::npos || file == "." || file == "..") {
        parts.base = std::string(file);
    } else {
        parts.base = std::string(file.substr(0, dot));
        parts.extension = std::string(file.substr(dot + 1));
    }
    return parts;
}

bool HasExtension(std::string_view name, std::string_view extension) {
    return EqualNoCase(SplitName(name).extension, extension);
}

}  // namespace dos
