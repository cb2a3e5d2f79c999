#pragma once
// The module p-load: reading from the directory file, for the entry list (SelEntry) and for
// the form. Paths are Linux paths.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dirfile/entry.h"
#include "platform/kit/window.h"
#include "quickdir/fatal.h"
#include "quickdir/form_buffer.h"
#include "quickdir/messages.h"

namespace quickdir {

constexpr char kPLoad[] = "p-load";
constexpr Fatal kListOpenFailed{kOpenError, kPLoad, 140};
constexpr Fatal kListMemoryFailed{kMemoryError, kPLoad, 155};
constexpr Fatal kEntryOpenFailed{kOpenError, kPLoad, 180};

// The list line of entry `number` (from 1): the name cut or padded to 24 characters, the
// telephone number cut or padded to 20 and right-aligned in them, as "#%3d   %s %s ".
std::string ListLine(int number, const dirfile::DirectoryEntry& entry);

// Builds SelEntry: reads entries from offset 250 until a read comes up short or 200 lines are
// made, showing "Reading Entry #%3d" centred on row 1 of `window` before each read.
std::optional<Fatal> PLoadList(const std::string& path, kit::Window& window,
                               std::vector<std::string>& lines);

// The form's texts and the seven codes of an entry.
void FillForm(const dirfile::DirectoryEntry& entry, FormBuffer& buffer, SelectedCodes& codes);

// Reads entry n (from 0) into the form. Any failure to read its 114 bytes is fatal.
std::optional<Fatal> PLoadEntry(const std::string& path, std::size_t n, FormBuffer& buffer,
                                SelectedCodes& codes);

}  // namespace quickdir
