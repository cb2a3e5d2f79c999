#pragma once
// A folder for the files that fuzz targets read and write: made once per process, on a memory
// file system where there is one, and removed when the process ends.

#include <string>
#include <string_view>

namespace fuzz {

// The folder's Linux path.
const std::string& ScratchFolder();

// Writes `bytes` to the file `name` of the scratch folder, replacing it; gives its path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

// The whole contents of the file `name` of the scratch folder; empty when it is missing.
std::string ReadScratchFile(std::string_view name);

// Removes the file `name` of the scratch folder if it is there.
void RemoveScratchFile(std::string_view name);

}  // namespace fuzz
