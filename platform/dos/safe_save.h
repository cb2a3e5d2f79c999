#pragma once
// Saving a whole file without loss: the new contents go to a fresh file beside the old one,
// which is renamed over it only when complete and on disk. A failure removes the fresh file
// and leaves the old one as it was.
//
// A symbolic link is followed and its target replaced. Where a rename would break something
// the user relies on (the file has other hard links, its owner cannot be kept, or its folder
// cannot be written), the file is rewritten in place instead (see in_place.h), and a failure
// there puts the old bytes back.

#include <string>
#include <string_view>

#include "platform/dos/file_layer.h"

namespace dos {

// `path` is a Linux path. Returns 0 or a DOS error code: 5 when the file may not be written,
// 3 when its folder is missing, 101 when the disk cannot take it.
int SaveFileSafely(const std::string& path, std::string_view bytes,
                   FileLayer& files = SystemFiles());

}  // namespace dos
