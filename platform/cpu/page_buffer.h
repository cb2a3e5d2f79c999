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

// Under AddressSanitizer every buffer comes from the heap, where overruns are caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBuffersInRegions = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kBuffersInRegions = false;
#else
inline constexpr bool kBuffersInRegions = true;
#endif
#else
inline constexpr bool kBuffersInRegions = true;
#endif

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
// where it is given and has room enough (and buffers lie in regions), from the heap otherwise.
template <typename T>
PageBuffer<T> MakePageBuffer(std::size_t count, PageRegion* region = nullptr) {
    if (kBuffersInRegions && region != nullptr) {
        if (void* room = region->Take(count * sizeof(T))) {
            return PageBuffer<T>(static_cast<T*>(room), PageFree<T>{false});
        }
    }
    return PageBuffer<T>(
        static_cast<T*>(::operator new[](count * sizeof(T), std::align_val_t{kPageSize})));
}

}  // namespace cpu
