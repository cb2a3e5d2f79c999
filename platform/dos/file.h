#pragma once
// An open file, DOS style: every operation returns 0 or a DOS error code.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos/file_identity.h"
#include "platform/dos/packed_time.h"

struct iovec;

namespace dos {

enum class OpenMode {
    Read,  // existing file, reading
    // existing regular file, reading, for files of a fixed layout: anything else (a FIFO, a
    // device, a folder) is refused as access denied, without waiting for it
    ReadRegular,
    Update,     // existing file, reading and writing, nothing truncated
    Create,     // created or truncated, writing
    CreateNew,  // created, writing; access denied when the file exists
};

class File {
  public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int Open(const std::string& path, OpenMode mode);
    // Takes over an open descriptor (closing what was open before).
    void Adopt(int fd);
    bool IsOpen() const { return fd_ >= 0; }

    // Reads up to `size` bytes; `got` is less than `size` only at the end of the file.
    int Read(void* buffer, std::size_t size, std::size_t& got);
    // Reads as Read does, from `offset` on, without moving the file's position: several
    // threads may read one open file at once this way.
    int ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& got) const;
    // Writes all `size` bytes or fails.
    int Write(const void* buffer, std::size_t size);
    // Writes all the pieces, one after another, in one call for every 64 pieces where the
    // system takes them all at once, or fails.
    int Write(std::span<const std::string_view> pieces);
    int Seek(std::uint64_t offset);
    // Asks the system to start writing `length` bytes from `offset` on to the disk, without
    // waiting for them, so that a long output reaches the disk while the rest is made rather
    // than all at its end. A hint only: nothing is reported, and a file without a disk behind
    // it (a pipe, a device, memory) is left as it is.
    void StartWriteOut(std::uint64_t offset, std::uint64_t length);
    int Length(std::uint64_t& length) const;
    int Identify(FileIdentity& identity) const;
    int GetStamp(PackedDateTime& stamp) const;
    int SetStamp(PackedDateTime stamp);
    int Close();

  private:
    int WriteVector(iovec* pieces, std::size_t count);

    int fd_ = -1;
};

// Reads a whole file into `bytes`; `mode` is Read or ReadRegular.
int ReadWholeFile(const std::string& path, std::string& bytes, OpenMode mode = OpenMode::Read);
// Reads what is left of an open file, from where it stands, onto the end of `bytes`.
int ReadRest(File& file, std::string& bytes);

}  // namespace dos
