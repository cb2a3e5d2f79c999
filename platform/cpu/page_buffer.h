#pragma once
// Buffers that start on a page boundary, for blocks read from a file. The system copies file
// data into such a buffer about twice as fast as into one that starts a few bytes past a
// boundary, as the large buffers of the usual allocator do. A buffer may also lie in a
// PageRegion, which then owns its room.

#include <cstddef>
#include <memory>
#include <new>

#include "platform/cpu/page_region.h"

namespace cpu {

constexpr std::size_t kPageSize = 4096;

template <typename T>
struct PageFree {
    bool fromHeap = true;
    void operator()(T* items) const {
        if (fromHeap) {
            ::operator delete[](items, std::align_val_t{kPageSize});
        }
    }
};

template <typename T>
using PageBuffer = std::unique_ptr<T[], PageFree<T>>;

// Room for `count` items of a type that needs no construction, left as they are: in `region`
// where it is given and has room enough, from the heap otherwise.
template <typename T>
PageBuffer<T> MakePageBuffer(std::size_t count, PageRegion* region = nullptr) {
    if (region != nullptr) {
        if (void* room = region->Take(count * sizeof(T))) {
            return PageBuffer<T>(static_cast<T*>(room), PageFree<T>{false});
        }
    }
    return PageBuffer<T>(
        static_cast<T*>(::operator new[](count * sizeof(T), std::align_val_t{kPageSize})));
}

}  // namespace cpu
