#pragma once
// Fresh files with short names that no one can guess: ".~" and eight random letters and
// digits, created exclusively in the given folder; a name that is taken is drawn again.

#include <string>

#include "platform/dos/file_layer.h"

namespace dos {

// Creates a new empty file in `folder` for writing, with the rights `mode`. Returns 0 with its
// path and descriptor, or the errno of the last attempt (EEXIST only when every draw was taken).
int CreateTempFile(const std::string& folder, mode_t mode, FileLayer& files, std::string& path,
                   int& fd);

// A name as CreateTempFile draws them, without the folder.
std::string TempFileName();

}  // namespace dos
