/*
 * Checks that a region hands out whole pages that never overlap, to one thread or several, and
 * that a request too large for it takes nothing. Buffers made on a region must turn to the heap
 * once Take returns null. The sizes rely on the region rounding its room up to units of 2 MB.
 */
#include "platform/cpu/page_region.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cpu/page_buffer.h"

namespace cpu {
namespace {

bool OnPage(const void* room) {
    return reinterpret_cast<std::uintptr_t>(room) % kPageSize == 0;
}

TEST(PageRegion, RoomIsTakenInWholePagesUntilItIsUsedUp) {
    EXPECT_EQ(PageRegion::Rounded(1), kPageSize);
    EXPECT_EQ(PageRegion::Rounded(kPageSize), kPageSize);
    EXPECT_EQ(PageRegion::Rounded(kPageSize + 1), 2 * kPageSize);
    // Asked for 3 MB: the room is whole huge pages, 4 MB.
    PageRegion region(3 << 20);
    char* first = static_cast<char*>(region.Take(100));
    char* second = static_cast<char*>(region.Take(kPageSize + 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(OnPage(first));
    // The 100 bytes took a whole page, so the second room starts 4096 bytes on.
    EXPECT_EQ(second, first + kPageSize);
    std::memset(second, 1, 2 * kPageSize);
    EXPECT_EQ(region.Take(4 << 20), nullptr);  // too much is left as it was
    // Three pages are gone, one for the first room and two for the second, so this asks for
    // exactly the rest of the 4 MB.
    EXPECT_NE(region.Take((4 << 20) - 3 * kPageSize), nullptr);
    EXPECT_EQ(region.Take(1), nullptr);
    EXPECT_EQ(PageRegion(0).Take(1), nullptr);
}

TEST(PageRegion, BuffersComeFromTheHeapOnceTheRegionIsUsedUp) {
    // One byte is rounded up to 2 MB, which two buffers of 1 MB fill exactly.
    PageRegion region(1);
    std::vector<PageBuffer<char>> buffers;
    for (int index = 0; index < 4; ++index) {
        buffers.push_back(MakePageBuffer<char>(1 << 20, &region));
    }
    buffers.push_back(MakePageBuffer<char>(1 << 20));
    for (const PageBuffer<char>& buffer : buffers) {
        EXPECT_TRUE(OnPage(buffer.get()));
        std::memset(buffer.get(), 2, 1 << 20);
    }
    EXPECT_EQ(buffers[1].get_deleter().fromHeap, !kBuffersInRegions);
    EXPECT_TRUE(buffers[2].get_deleter().fromHeap);  // 2 MB held two
    EXPECT_TRUE(buffers[4].get_deleter().fromHeap);
}

TEST(PageRegion, ThreadsTakingAtOnceGetRoomsOfTheirOwn) {
    constexpr int kThreads = 8;
    constexpr int kEach = 64;
    // 8 * 64 pages of 4 KB are exactly 2 MB, so every Take fits only if none uses up more than its
    // page.
    PageRegion region(kThreads * kEach * kPageSize);
    std::vector<std::vector<char*>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int index = 0; index < kEach; ++index) {
                // Each thread appends to its own vector, and the outer one is already at full
                // size, so no lock is needed.
                taken[thread].push_back(static_cast<char*>(region.Take(kPageSize)));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<char*> all;
    for (const std::vector<char*>& rooms : taken) {
        all.insert(all.end(), rooms.begin(), rooms.end());
    }
    EXPECT_EQ(std::count(all.begin(), all.end(), nullptr), 0);
    std::sort(all.begin(), all.end());
    // Once sorted, a room handed out twice would stand next to itself.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

}  // namespace
}  // namespace cpu
