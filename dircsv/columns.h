#pragma once
// The columns of the entries' CSV, in the order export writes them, named as odx's entry form
// and list headers name the fields. ENTRY, the position of the entry, is no field of it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "dirfile/entry.h"

namespace dircsv {

constexpr std::string_view kEntryColumn = "ENTRY";

// How one field of an entry becomes a cell and back.
struct FieldColumn {
    std::string_view name;
    std::string (*write)(const dirfile::DirectoryEntry& entry);
    // Stores the cell into the entry; false, with the reason, when it cannot. An empty cell
    // of a code or a number leaves the field as it is.
    bool (*read)(std::string_view cell, dirfile::DirectoryEntry& entry, std::string& reason);
};

constexpr std::size_t kFieldColumnCount = 18;
const std::array<FieldColumn, kFieldColumnCount>& FieldColumns();

// What import starts every entry from: the blank entry, NULs after every text.
dirfile::DirectoryEntry BlankEntry();

}  // namespace dircsv
