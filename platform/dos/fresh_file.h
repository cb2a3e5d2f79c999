#pragma once
// The fresh file that takes a save's new contents, in the target's own folder, with the old
// file's mode and owner (or, for a new file, the rights a new file gets).

#include <string>

#include "platform/dos/file_layer.h"
#include "platform/dos/save_target.h"

namespace dos {

enum class FreshFile {
    Created,
    // No fresh file can stand in for the old one: its folder refuses a new file, or the old
    // file's owner cannot be kept. The old file is then rewritten in place.
    UseInPlace,
    Failed,
};

// Creates the fresh file; `path` and `fd` are set when Created, `error` (errno) when Failed.
FreshFile CreateFreshFile(const SaveTarget& target, FileLayer& files, std::string& path, int& fd,
                          int& error);

}  // namespace dos
