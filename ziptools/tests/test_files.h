#pragma once
// File helpers shared by the ZIP tool tests.

#include <string>

#include "platform/dos/packed_time.h"

namespace ziptools::testing {

dos::PackedDateTime StampOf(const std::string& path);
void SetStampOf(const std::string& path, dos::PackedDateTime stamp);

// The comment of the archive `bytes`, from its last end record; "(no end record)" without one.
std::string ArchiveComment(const std::string& bytes);

// A socket: the directory search finds it, but it cannot be opened as a file.
void MakeSocket(const std::string& path);

}  // namespace ziptools::testing
