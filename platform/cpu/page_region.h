#pragma once
// Room for the many buffers of a pass in one mapping, which the system may back with huge
// pages: one fault then makes 2 MB ready, where each page of 4 KB faults on its own otherwise
// (several microseconds each in a virtual machine), and the room goes back to the system in one
// call when the pass ends, not buffer by buffer. Where huge pages back it, all of it is made
// ready when the region is made.

#include <atomic>
#include <cstddef>

namespace cpu {

class PageRegion {
  public:
    // Reserves room for buffers of `bytes` in all, each counted as Rounded says; where the
    // system gives none, the region is empty and every Take returns null.
    explicit PageRegion(std::size_t bytes);
    ~PageRegion();
    PageRegion(const PageRegion&) = delete;
    PageRegion& operator=(const PageRegion&) = delete;

    // The room that a buffer of `bytes` takes: whole pages.
    static std::size_t Rounded(std::size_t bytes);
    // Room for `bytes`, on a page boundary, or null when too little is left. Threads may take
    // room at once. What is taken is never cleared, and stays until the region ends.
    void* Take(std::size_t bytes);

  private:
    char* base_ = nullptr;
    std::size_t size_ = 0;
    std::atomic<std::size_t> used_ = 0;
};

}  // namespace cpu
