#pragma once
// An archive read forward in blocks of 20480 bytes through one fixed buffer. Skipping moves
// past bytes without handing them out: by seeking when the archive is a regular file, by
// reading and dropping them otherwise. Either way, a read after the end of the file comes short.
// A regular file can also be read from any offset (SeekTo).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dos/file.h"

namespace ziptools {

class ArchiveStream {
  public:
    static constexpr std::size_t kBlockSize = 20480;

    // `path` is a Linux path. Gives 0 or the DOS error code of the open.
    int Open(const std::string& path);
    bool IsOpen() const { return file_.IsOpen(); }

    // Copies up to `size` bytes; `got` is less than `size` only at the end of the file.
    int Read(void* destination, std::size_t size, std::size_t& got);
    int Skip(std::uint64_t count);
    int Close();

    bool seekable() const { return seekable_; }
    std::uint64_t length() const { return length_; }  // of a regular file
    // The offset of the next byte to be read.
    std::uint64_t Position() const { return filePosition_ - (end_ - begin_); }
    // False when a regular file ends before `count` more bytes; a pipe's end is not known.
    bool Covers(std::uint64_t count) const;
    // Moves to `offset` of a regular file, or to its end when it is shorter.
    int SeekTo(std::uint64_t offset);

  private:
    int Fill();

    dos::File file_;
    bool seekable_ = false;
    std::uint64_t length_ = 0;        // of a regular file
    std::uint64_t filePosition_ = 0;  // the offset of the byte the next block starts with
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::array<unsigned char, kBlockSize> buffer_{};
};

}  // namespace ziptools
