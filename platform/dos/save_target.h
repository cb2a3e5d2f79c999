#pragma once
// The file that a save replaces: a symbolic link is followed to its target (also one that does
// not exist yet), and the target's folder is where the fresh file goes.

#include <sys/stat.h>

#include <string>

#include "platform/dos/file_layer.h"

namespace dos {

struct SaveTarget {
    std::string path;    // the Linux path of the file itself, links followed
    std::string folder;  // the folder that holds it
    bool exists = false;
    struct stat info {};  // of the file when it exists, else of its folder

    bool regular() const { return exists && S_ISREG(info.st_mode); }
    bool linkedElsewhere() const { return exists && info.st_nlink > 1; }
};

// Finds the target of `path` (a Linux path). Returns 0 or a DOS error code: 5 when the file
// exists but may not be written, 3 when its folder is missing.
int FindSaveTarget(const std::string& path, FileLayer& files, SaveTarget& target);

}  // namespace dos
