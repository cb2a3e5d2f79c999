#pragma once
// DOS file attributes on Linux: read-only when the user may not write the file, hidden when the
// name begins with ".", directory as usual. There are no system files or volume labels.

#include <cstdint>
#include <string>

#include "platform/dos/packed_time.h"

namespace dos {

constexpr std::uint8_t kNormal = 0x00;
constexpr std::uint8_t kReadOnly = 0x01;
constexpr std::uint8_t kHidden = 0x02;
constexpr std::uint8_t kSystem = 0x04;
constexpr std::uint8_t kVolume = 0x08;
constexpr std::uint8_t kDirectory = 0x10;
constexpr std::uint8_t kArchive = 0x20;

struct FileInfo {
    std::uint8_t attributes = 0;
    std::uint64_t size = 0;
    PackedDateTime stamp;
};

// All functions take Linux paths (see resolve.h) and return 0 or a DOS error code.
int GetFileInfo(const std::string& path, FileInfo& info);
int FileLength(const std::string& path, std::uint64_t& length);
// Read-only is the only attribute that can be set: it clears or restores the write permissions.
int SetReadOnly(const std::string& path, bool readOnly);
// The write-access test: 0 when the user may open the file for writing.
int TestWriteAccess(const std::string& path);
// As DOS does, a rename never replaces an existing file (access denied).
int RenameFile(const std::string& from, const std::string& to);
int DeleteFile(const std::string& path);

}  // namespace dos
