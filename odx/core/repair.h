#pragma once
// Puts right what a loaded directory may hold out of range, so that every text fits its field
// and every code has a meaning.

#include "dirfile/directory.h"

namespace odx {

// A text with no NUL inside its field is cut by a NUL in the field's last byte. Codes out of
// their range (bytes 128 to 255 count as negative) take a fixed valid value.
void RepairEntry(dirfile::DirectoryEntry& entry);
void RepairDirectory(dirfile::DialingDirectory& directory);

}  // namespace odx
