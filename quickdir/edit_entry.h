#pragma once
// Editing one entry: read it (p-load), run the form, and write it back in place (p-write)
// when the user saves.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/kit/kit.h"
#include "quickdir/fatal.h"

namespace quickdir {

// `path` is the Linux path of the directory file, `n` the entry's index (0 to 199).
std::optional<Fatal> EditEntry(kit::Kit& kit, const std::string& path, std::size_t n);

}  // namespace quickdir
