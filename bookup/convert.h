#pragma once
// Turning a version-1 directory into a version-2 one as it streams from file to file: the
// header unchanged, then each 74-byte entry into a 114-byte entry (dirfile/convert_entry.h).

#include "dirfile/convert_entry.h"
#include "platform/dos/file.h"

namespace bookup {

// Copies the 250 bytes of dialing codes; false when they cannot be read or written.
bool CopyLDCodes(dos::File& in, dos::File& out);

// Writes the whole version-2 file from the version-1 file, one entry at a time, from where
// both files stand. False when a read comes up short or a write fails.
bool Convert(dos::File& in, dos::File& out);

}  // namespace bookup
