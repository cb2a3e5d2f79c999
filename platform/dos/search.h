#pragma once
// Directory search with DOS wildcards and an attribute mask.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/environment.h"

namespace dos {

struct FoundFile {
    std::string name;  // the name as it stands on disk, without the folder
    std::uint8_t attributes = 0;
    std::uint32_t size = 0;
    std::uint16_t date = 0;
    std::uint16_t time = 0;
};

struct SearchResult {
    int error = 0;                 // 0; 3 when the folder is missing; 18 when nothing matches
    std::vector<FoundFile> files;  // sorted by name
};

// `pattern` is a DOS name whose last component may hold "*" and "?", e.g. "*.DIR" or
// "C:\KESTRL\*.*". Normal and read-only files are always found; hidden files and folders only
// when the mask holds kHidden or kDirectory. "." and ".." are never returned.
SearchResult FindFiles(std::string_view pattern, std::uint8_t attributeMask,
                       const Environment& environment = SystemEnvironment());

// Matches a name against one wildcard pattern without regard to case. A pattern with a dot
// matches base name and extension apart ("*.*" matches every name); one without matches the
// whole name.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace dos
