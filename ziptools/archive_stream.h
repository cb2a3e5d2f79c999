#pragma once
// An archive read forward in blocks through one fixed buffer. Skipping moves past bytes without
// handing them out: by seeking when the archive is a regular file and they reach past the next
// block, by reading and dropping them otherwise. Either way, a read after the end of the file
// comes short. A regular file can also be read from any offset (SeekTo).
//
// A walk through many blocks of a large regular file one after another can have the blocks
// ahead of it read on other threads meanwhile (WalkReadingAhead); what it reads is the same.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "ziptools/page_buffer.h"
#include "ziptools/read_ahead.h"

namespace ziptools {

// How an archive is read. Tests make the blocks and the rest small.
struct ReadPlan {
    // DOS read archives in blocks of 20480 bytes; ours are larger, so that one read covers
    // hundreds of small entries and reads move bytes about as fast as the system can. The
    // memory is still this one buffer, and the ring read ahead, whatever the archive's size.
    std::size_t blockSize = 128 * 1024;
    // Reading ahead starts after two blocks in a row, when this much is left to read: below
    // it, starting the readers costs more than they save.
    std::uint64_t readAheadFrom = 4 * 1024 * 1024;
    unsigned readers = 4;  // at most; 0 has the walk take the ring's blocks alone (tests)
    unsigned slots = 16;   // blocks read ahead at most
};

class ArchiveStream {
  public:
    static constexpr std::size_t kBlockSize = ReadPlan{}.blockSize;

    explicit ArchiveStream(const ReadPlan& plan = {})
        : plan_(plan), buffer_(MakePageBuffer(plan.blockSize)), data_(buffer_.get()) {}

    // `path` is a Linux path. Gives 0 or the DOS error code of the open.
    int Open(const std::string& path);
    bool IsOpen() const { return file_.IsOpen(); }

    // Copies up to `size` bytes; `got` is less than `size` only at the end of the file.
    int Read(void* destination, std::size_t size, std::size_t& got) {
        if (size > end_ - begin_) {
            return ReadAcross(destination, size, got);
        }
        std::memcpy(destination, data_ + begin_, size);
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
        const unsigned char* bytes = data_ + begin_;
        begin_ += std::min(size, buffered());
        FetchAhead();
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

    // True once the stream has read two blocks in a row of a regular file with enough left to
    // read, the first time.
    bool WorthReadingAhead() const {
        return seekable_ && !readAheadTried_ && followingFills_ >= 2 &&
               length_ - std::min(length_, filePosition_) >= plan_.readAheadFrom;
    }
    // Calls `walk`, which reads through this stream, while other threads read ahead for it.
    void WalkReadingAhead(const std::function<void()>& walk);

  private:
    // Read and Skip past the end of the buffered block; most headers, names and small entries
    // are taken from within it.
    int ReadAcross(void* destination, std::size_t size, std::size_t& got);
    int SkipAcross(std::uint64_t count);
    int Fill();
    // Asks the processor for the bytes a little ahead of the walk, which are not in its caches
    // when another processor read the block; the bytes skipped are not asked for.
    void FetchAhead() {
        constexpr std::size_t kAhead = 4096;
        constexpr std::size_t kLine = 64;
        const std::size_t until = std::min(begin_ + kAhead, end_);
        for (fetched_ = std::max(fetched_, begin_); fetched_ < until; fetched_ += kLine) {
            __builtin_prefetch(data_ + fetched_);
        }
    }
    void EndReadingAhead();

    ReadPlan plan_;
    dos::File file_;
    bool seekable_ = false;
    std::uint64_t length_ = 0;        // of a regular file
    std::uint64_t filePosition_ = 0;  // the offset of the byte the next block starts with
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    PageBuffer buffer_;
    const unsigned char* data_;    // the block: in buffer_, or in a slot of ahead_
    std::size_t fetched_ = 0;      // FetchAhead has asked for the block's bytes before this
    unsigned followingFills_ = 0;  // blocks read since the open or the last seek
    bool readAheadTried_ = false;
    ReadAhead* ahead_ = nullptr;  // while reading ahead
};

}  // namespace ziptools
