/*
 * Checks how many parts a pass is cut into, and that RunParts runs each part once whether or not
 * threads can start. The work notes what it did in atomics or under a lock, as parts run at once.
 * The results are read after RunParts returns, when it has joined its threads.
 */
#include "platform/cpu/workers.h"

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/alone_as_user.h"

namespace cpu {
namespace {

TEST(Workers, PartsAreWorthTheirBytesAndNoMoreThanTheProcessors) {
    const unsigned usable = UsableProcessors();
    ASSERT_GE(usable, 1u);
    // 0 and 999 bytes are both worth 0 parts of 1000, which is raised to 1.
    EXPECT_EQ(PartsFor(0, 1000, 8), 1u);
    EXPECT_EQ(PartsFor(999, 1000, 8), 1u);
    // 2500 / 1000 rounds down to 2; the unfinished third part does not count.
    EXPECT_EQ(PartsFor(2500, 1000, 8), std::min(2u, usable));
    EXPECT_EQ(PartsFor(1 << 30, 1000, 8), std::min(8u, usable));
    // A `most` of 0 counts as 1, and so does a part size of 0 below, which keeps the division
    // defined.
    EXPECT_EQ(PartsFor(1 << 30, 1000, 0), 1u);
    EXPECT_EQ(PartsFor(1 << 30, 0, 3), std::min(3u, usable));
}

TEST(Workers, EveryPartRunsOnceAndTheFirstOnTheCallingThread) {
    // Fewer parts than the calling thread starts itself, and more.
    for (const unsigned count : {1u, 6u, 13u}) {
        std::vector<std::atomic<int>> runs(count);
        std::mutex guard;
        std::set<std::thread::id> threads;
        std::thread::id first;
        // With 13 parts the caller starts 1 to 5, and part 1's thread starts 6 to 12.
        RunParts(count, [&](unsigned part) {
            ++runs[part];
            std::lock_guard lock(guard);
            threads.insert(std::this_thread::get_id());
            if (part == 0) {
                first = std::this_thread::get_id();
            }
        });
        for (const auto& times : runs) {
            EXPECT_EQ(times, 1) << count;
        }
        EXPECT_EQ(first, std::this_thread::get_id());
        EXPECT_EQ(threads.size(), count);
    }
    RunParts(0, [](unsigned) { FAIL(); });
}

TEST(Workers, AFailureComesBackAfterEveryPartHasRun) {
    std::atomic<int> runs = 0;
    // Failures are kept by part number, so "two" comes back even if part 3 throws earlier. The
    // count goes up before the throw, so failing parts are counted too.
    auto work = [&](unsigned part) {
        ++runs;
        if (part == 2 || part == 3) {
            throw std::runtime_error(part == 2 ? "two" : "three");
        }
    };
    try {
        RunParts(5, work);
        FAIL() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "two");
    }
    EXPECT_EQ(runs, 5);
}

// A user who may start no more processes or threads: every part runs all the same, on the
// calling thread. Root is not held to the limit, so a child takes an ordinary user's ids.
TEST(Workers, PartsRunOnTheCallingThreadWhereNoThreadMayStart) {
    const dos::testing::ChildEnd end = dos::testing::RunAloneAsUser([] {
        std::thread::id caller = std::this_thread::get_id();
        int onCaller = 0;
        // With no thread for parts 1 to 5, the caller runs them after part 0, and 6 to 8 straight
        // after part 1, whose thread would have started them.
        RunParts(9, [&](unsigned) { onCaller += std::this_thread::get_id() == caller; });
        return onCaller == 9;
    });
    if (end == dos::testing::ChildEnd::NotHere) {
        GTEST_SKIP() << dos::testing::kAloneWhy;
    }
    EXPECT_EQ(end, dos::testing::ChildEnd::Passed);
}

}  // namespace
}  // namespace cpu
