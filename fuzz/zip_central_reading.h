#pragma once
// A plain reading of a ZIP archive from its central directory, held whole in memory: where
// each entry's local header lies, as the directory says. When the local headers follow one
// another as the directory describes them, from the first byte to the directory itself, a walk
// through the local headers must meet exactly these entries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The date-and-time keys (YYYYMMDDhhmmss) of the local headers at the offsets the central
// directory gives, in its order; nothing when the archive has no central directory or its
// entries do not lie one after another up to it.
std::optional<std::vector<std::string>> EntryKeysByCentralDirectory(std::string_view archive);

}  // namespace fuzz
