#pragma once
// File helpers shared by the ZIP tool tests.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dos/packed_time.h"
#include "ziptools/archive_stream.h"

namespace ziptools::testing {

dos::PackedDateTime StampOf(const std::string& path);
void SetStampOf(const std::string& path, dos::PackedDateTime stamp);

// The comment of the archive `bytes`, from its last end record; "(no end record)" without one.
std::string ArchiveComment(const std::string& bytes);

// A socket: the directory search finds it, but it cannot be opened as a file.
void MakeSocket(const std::string& path);

// Every line of a walk through the archive in blocks of `blockSize` bytes, which must end at the
// central directory without a fault.
std::vector<std::string> WalkToDirectory(const std::string& path,
                                         std::size_t blockSize = ArchiveStream::kBlockSize);

}  // namespace ziptools::testing
