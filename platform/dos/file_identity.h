#pragma once
// Which file a name leads to: its device and inode. Two spellings of one path, a symbolic link
// and a hard link all lead to the same file; a copy does not.

#include <cstdint>
#include <string>
#include <string_view>

struct stat;

namespace dos {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool regular = false;  // a plain file: not a folder, device or pipe

    bool SameFileAs(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

FileIdentity IdentityOf(const struct stat& info);

// Of the file that a Linux path leads to, following symbolic links. 0 or a DOS error code.
int IdentifyFile(const std::string& path, FileIdentity& identity);

// True when two DOS names (see resolve.h) both lead to one existing file.
bool SameExistingFile(std::string_view a, std::string_view b);

}  // namespace dos
