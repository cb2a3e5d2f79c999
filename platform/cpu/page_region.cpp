#include "platform/cpu/page_region.h"

#include <sys/mman.h>

#include <cstdint>
#include <string>

#include "platform/cpu/page_buffer.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"

namespace cpu {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

// Whether the system backs a mapping that asks for huge pages with them.
bool HugePagesOnRequest() {
    std::string setting;
    if (dos::ReadWholeFile("/sys/kernel/mm/transparent_hugepage/enabled", setting) != dos::kOk) {
        return false;
    }
    return setting.find("[always]") != setting.npos || setting.find("[madvise]") != setting.npos;
}

// Makes the room ready at once, on this thread: a few faults of 2 MB here cost much less than
// the same faults met by many threads at once as they start, which wait for one another and
// for the threads still being started.
void Populate(char* base, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    madvise(base, size, MADV_POPULATE_WRITE);
#else
    (void)base;
    (void)size;
#endif
}

}  // namespace

// The room starts on a huge page boundary and ends on one, so that all of it may be huge pages.
PageRegion::PageRegion(std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    const std::size_t size = RoundUp(bytes, kHugePage);
    const std::size_t mapped = size + kHugePage;
    void* mapping =
        mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        return;
    }
    char* start = static_cast<char*>(mapping);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* base = start + (RoundUp(address, kHugePage) - address);
    if (base > start) {
        munmap(start, static_cast<std::size_t>(base - start));
    }
    char* end = base + size;
    if (end < start + mapped) {
        munmap(end, static_cast<std::size_t>(start + mapped - end));
    }
    // Only a hint: without huge pages the room is there all the same.
    if (madvise(base, size, MADV_HUGEPAGE) == 0 && HugePagesOnRequest()) {
        Populate(base, size);
    }
    base_ = base;
    size_ = size;
}

PageRegion::~PageRegion() {
    if (base_ != nullptr) {
        munmap(base_, size_);
    }
}

std::size_t PageRegion::Rounded(std::size_t bytes) {
    return RoundUp(bytes, kPageSize);
}

void* PageRegion::Take(std::size_t bytes) {
    const std::size_t room = Rounded(bytes);
    std::size_t used = used_.load(std::memory_order_relaxed);
    do {
        if (room > size_ - used) {
            return nullptr;
        }
    } while (!used_.compare_exchange_weak(used, used + room, std::memory_order_relaxed));
    return base_ + used;
}

}  // namespace cpu
