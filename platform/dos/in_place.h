#pragma once
// Rewriting a file where it stands, for the saves that may not replace it by a fresh file (it
// has other hard links, its folder refuses a new file, its owner cannot be kept).
//
// Before the first byte is written, the new length is checked against the file-size limit and
// the free space, and the old bytes are kept; any failure afterwards writes them back and
// restores the old length. A file that is not a regular file (a device) is simply written.

#include <string_view>

#include "platform/dos/file_layer.h"
#include "platform/dos/save_target.h"

namespace dos {

// Returns 0 or a DOS error code: 101 when the disk or the size limit cannot take the new
// contents, 5 when the file may not be written, 2 when it has gone.
int RewriteInPlace(const SaveTarget& target, std::string_view bytes, FileLayer& files);

}  // namespace dos
