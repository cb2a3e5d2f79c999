#pragma once
// Directories for round trips: any bytes, with every text field ended by NULs, as a file holds
// them when nothing stands after a text's terminating NUL.

#include <cstdint>
#include <string_view>

#include "dirfile/directory.h"

namespace dircsv::testing {

// Puts NULs after the text of every field, of the codes and of each entry.
void EndTextsInNuls(dirfile::DialingDirectory& directory);

// The first 23050 bytes of `bytes` (NULs after it when shorter), texts ended in NULs.
dirfile::DialingDirectory DirectoryFrom(std::string_view bytes);

// Random bytes from `seed`, texts ended in NULs, and texts of random lengths.
dirfile::DialingDirectory RandomDirectory(std::uint32_t seed);

}  // namespace dircsv::testing
