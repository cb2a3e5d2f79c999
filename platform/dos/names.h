#pragma once
// DOS file names: case-insensitive, "\" or "/" between components, an optional "X:" drive.

#include <string>
#include <string_view>

namespace dos {

struct DosName {
    std::string drive;      // the letter, upper case, or empty
    std::string folder;     // everything up to and including the last separator
    std::string base;       // the final component before its last dot
    std::string extension;  // after the last dot, without it; empty when there is none
};

DosName SplitName(std::string_view name);

bool IsSeparator(char c);
char UpperChar(char c);  // ASCII letters only; other bytes unchanged
std::string UpperCase(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);

// True when the final component's extension is `extension`, without regard to case.
bool HasExtension(std::string_view name, std::string_view extension);

}  // namespace dos
