#pragma once
// An archive read forward in blocks through one fixed buffer. Skipping moves past bytes without
// handing them out: by seeking when the archive is a regular file and they reach past the next
// block, by reading and dropping them otherwise. Either way, a read after the end of the file
// comes short. A regular file can also be read from any offset (SeekTo).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/cpu/page_buffer.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"

namespace ziptools {

class ArchiveStream {
  public:
    // DOS read archives in blocks of 20480 bytes; ours are larger, so that one read covers
    // hundreds of small entries and reads move bytes about as fast as the system can. The
    // memory is still this one buffer, whatever the archive's size.
    static constexpr std::size_t kBlockSize = 128 * 1024;

    // Tests read in smaller blocks, so that they end at every place of a small archive.
    explicit ArchiveStream(std::size_t blockSize = kBlockSize)
        : blockSize_(blockSize), buffer_(cpu::MakePageBuffer<unsigned char>(blockSize)) {}

    // `path` is a Linux path. Gives 0 or the DOS error code of the open.
    int Open(const std::string& path);
    bool IsOpen() const { return file_.IsOpen(); }

    // Copies up to `size` bytes; `got` is less than `size` only at the end of the file.
    int Read(void* destination, std::size_t size, std::size_t& got) {
        if (size > end_ - begin_) {
            return ReadAcross(destination, size, got);
        }
        std::memcpy(destination, buffer_.get() + begin_, size);
        begin_ += size;
        got = size;
        return dos::kOk;
    }
    int Skip(std::uint64_t count) {
        if (count > end_ - begin_) {
            return SkipAcross(count);
        }
        begin_ += static_cast<std::size_t>(count);
        return dos::kOk;
    }
    int Close();

    bool seekable() const { return seekable_; }
    std::uint64_t length() const { return length_; }  // of a regular file
    // The number of bytes that can be read or skipped before the next block is read.
    std::size_t buffered() const { return end_ - begin_; }
    // Passes over `size` of those bytes at once; gives where they start in the buffer.
    const unsigned char* Take(std::size_t size) {
        const unsigned char* bytes = buffer_.get() + begin_;
        begin_ += std::min(size, buffered());
        return bytes;
    }
    // The offset of the next byte to be read.
    std::uint64_t Position() const { return filePosition_ - (end_ - begin_); }
    // False when a regular file ends before `count` more bytes; a pipe's end is not known.
    bool Covers(std::uint64_t count) const {
        return !seekable_ || count <= length_ - std::min(length_, Position());
    }
    // Moves to `offset` of a regular file, or to its end when it is shorter.
    int SeekTo(std::uint64_t offset);

  private:
    // Read and Skip past the end of the buffered block; most headers, names and small entries
    // are taken from within it.
    int ReadAcross(void* destination, std::size_t size, std::size_t& got);
    int SkipAcross(std::uint64_t count);
    int Fill();

    std::size_t blockSize_;
    dos::File file_;
    bool seekable_ = false;
    std::uint64_t length_ = 0;        // of a regular file
    std::uint64_t filePosition_ = 0;  // the offset of the byte the next block starts with
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    cpu::PageBuffer<unsigned char> buffer_;
};

}  // namespace ziptools
