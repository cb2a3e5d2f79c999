#pragma once
// Directory files on disk: recognising them, loading and saving a whole version-2 file, and
// reading or rewriting one entry in place. Paths are Linux paths (see platform/dos/resolve.h);
// results are 0 or DOS error codes.

#include <cstddef>
#include <string>

#include "dirfile/directory.h"
#include "platform/dos/file_layer.h"

namespace dirfile {

enum class FileKind { NotADirectory, Version1, Version2 };

// By the name's extension (".DIR", any case) and the file's length alone; the contents are not
// read. A missing file is not a directory.
FileKind RecognizeFile(const std::string& path);

// Reads the 250 header bytes and the 200 entries. A file shorter than 23050 bytes gives
// error 100 (read fault) and leaves `directory` unchanged.
int LoadWhole(const std::string& path, DialingDirectory& directory);

// Writes the whole file through a fresh file renamed over the old one only when complete, so a
// failed save leaves the file on disk as it was.
int SaveWhole(const std::string& path, const DialingDirectory& directory,
              dos::FileLayer& files = dos::SystemFiles());

// Reads entry n (from 0) of a version-2 file.
int ReadOneEntry(const std::string& path, std::size_t n, DirectoryEntry& entry);

// Rewrites entry n in place: its 114 bytes and nothing else of the file.
int WriteOneEntry(const std::string& path, std::size_t n, const DirectoryEntry& entry);

}  // namespace dirfile
