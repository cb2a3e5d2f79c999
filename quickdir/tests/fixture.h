#pragma once
// Directory files and entries for quickdir's tests.

#include <string>
#include <vector>

#include "dirfile/entry.h"

namespace quickdir::testing {

// An entry with every field set to something other than its blank value.
dirfile::DirectoryEntry FullEntry();

// A version-2 directory whose first entries are `entries` and whose other entries are blank.
std::string DirectoryBytes(const std::vector<dirfile::DirectoryEntry>& entries);

// `size` bytes that differ from their neighbours, for telling which bytes a write touched.
std::string PatternBytes(std::size_t size);

}  // namespace quickdir::testing
