#pragma once
// The central directory of an archive, read once, for the entries whose local header does not
// tell where their data ends: the compressed size of each entry by the offset of its local
// header. It is found from the end-of-central-directory record at the end of the file, and
// the zip64 end record when one is there.

#include <cstdint>
#include <string>
#include <vector>

namespace ziptools {

struct CentralRecord {
    std::uint64_t offset = 0;      // of the entry's local header
    std::uint64_t compressed = 0;  // the size of its data
    bool zip64 = false;            // its sizes need 64 bits (so does its data descriptor)
};

class CentralDirectory {
  public:
    // Reads the directory of the regular file at `path` (a Linux path). An archive without a
    // readable end record, or whose directory is not where the record says, gives an empty
    // directory. Gives 0 or the DOS error code of a failed read.
    int Load(const std::string& path);

    // The record of the entry whose local header is at `offset`; null when there is none.
    const CentralRecord* Find(std::uint64_t offset) const;

  private:
    std::vector<CentralRecord> records_;  // by offset
};

}  // namespace ziptools
