#pragma once
// A buffer for blocks read from a file that starts on a page boundary. The system copies file
// data into such a buffer about twice as fast as into one that starts a few bytes past a
// boundary, as the buffers of the usual allocator do.

#include <cstddef>
#include <memory>
#include <new>

namespace ziptools {

constexpr std::size_t kPageSize = 4096;

struct PageFree {
    void operator()(unsigned char* bytes) const {
        ::operator delete[](bytes, std::align_val_t{kPageSize});
    }
};

using PageBuffer = std::unique_ptr<unsigned char[], PageFree>;

inline PageBuffer MakePageBuffer(std::size_t size) {
    return PageBuffer(
        static_cast<unsigned char*>(::operator new[](size, std::align_val_t{kPageSize})));
}

}  // namespace ziptools
