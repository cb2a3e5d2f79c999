#pragma once
// Blocks of an archive read ahead of the walk on other threads, into a fixed ring of buffers.
// The walk takes its blocks in order, one at a time; each block it takes asks for the ones
// that follow it, so that readers copy them from the file while the walk goes through the
// current one. A block that no reader has started by the time the walk wants it is read by
// the walk itself, so the walk never waits for a reader that does not come (one that could not
// be started, say).
//
// Only whole blocks that lie within the file's length as seen at the start are read ahead. A
// block read ahead that came short or failed is read again by the walk when it gets there, so
// that what the walk sees of a file that changes meanwhile, or fails, is what a read at that
// moment gives, as without the readers.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/dos/file.h"
#include "ziptools/page_buffer.h"

namespace ziptools {

class ReadAhead {
  public:
    // `end` is the file's length at the start; `slots` the blocks read ahead at most.
    ReadAhead(const dos::File& file, std::size_t blockSize, unsigned slots, std::uint64_t end);

    // The walk: the block at `offset`, where `data` is set to a block a reader has read or to
    // `own`, into which it is read here. The block taken before is given back. With `askAhead`
    // the blocks that follow this one are asked for. Gives 0 or the DOS error code of the read.
    int Take(std::uint64_t offset, bool askAhead, unsigned char* own, const unsigned char*& data,
             std::size_t& got);

    // A reader: reads the blocks asked for, one after another, until Stop.
    void Serve();
    // Reads the blocks asked for so far on this thread, without waiting for more: a reader at a
    // moment of the caller's choice (tests).
    void ReadAsked();
    // Lets no further block be read, and waits for the reads under way. After it, Take reads
    // every block itself.
    void Stop();

  private:
    enum class State { Free, Asked, Reading, Read, Taken };
    struct Slot {
        PageBuffer buffer;
        std::uint64_t offset = 0;
        State state = State::Free;
        bool dropped = false;  // no longer wanted while being read: freed when read
        std::size_t got = 0;
        int error = 0;
    };

    Slot* Keep(std::uint64_t offset);
    void Drop(Slot& slot);
    void AskAfter(std::uint64_t offset);
    Slot* FirstAsked();
    void ReadFirstAsked(std::unique_lock<std::mutex>& lock);

    const dos::File& file_;
    const std::size_t blockSize_;
    const std::uint64_t end_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable asked_;  // readers wait here for blocks to read
    std::condition_variable read_;   // the walk and Stop wait here for reads to end
    unsigned reading_ = 0;
    bool stopped_ = false;
};

}  // namespace ziptools
