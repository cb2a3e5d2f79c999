#pragma once
// The 200 entries of a directory as CSV: a header row, then a row per entry, ENTRY first.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dircsv/sheet.h"
#include "dirfile/directory.h"

namespace dircsv {

using Entries = std::array<dirfile::DirectoryEntry, dirfile::kEntryCount>;

// Blank entries are left out unless `all`.
std::string ExportEntries(const Entries& entries, bool all);

// Builds 200 entries from the CSV: each row in the position its ENTRY names, or the first one
// left; the positions no row takes hold blank entries. The errors of every bad cell and line;
// `entries` is to be used only when there are none.
std::vector<CellError> ImportEntries(std::string_view csv, Entries& entries);

}  // namespace dircsv
