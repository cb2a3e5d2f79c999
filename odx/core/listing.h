#pragma once
// The printed directory: a heading on the first page and one line per entry that is not
// blank, numbered by list position. Printers get page breaks and a closing form feed; a file
// gets the whole listing as one page.

#include <string>

#include "dirfile/entry.h"
#include "odx/core/editor_state.h"

namespace odx {

enum class ListingTarget { Printer, File };

// A printed page holds 58 counted lines: the heading's 12 and 46 entries on the first, six
// empty lines and 52 entries on each later one.
constexpr int kPageLines = 58;

// One entry's line, without its line end: number, name, telephone number and line settings.
std::string ListingLine(const dirfile::DirectoryEntry& entry, int index);

// The whole listing as written in DOS text mode, every line ending in CR LF; empty when every
// entry is blank.
std::string DirectoryListing(const DirectoryImage& image, ListingTarget target);

}  // namespace odx
