/*
 * Moves a clock by hand to check that Due() opens at most once per interval and reads the time
 * only on each stride-th call.
 */
#include "platform/console/throttle.h"

#include <gtest/gtest.h>

#include "platform/console/testing/manual_clock.h"

namespace console {
namespace {

using std::chrono::milliseconds;

TEST(Throttle, OpensOncePerInterval) {
    testing::ManualClock clock;
    Throttle throttle(clock, milliseconds(16), 1);
    EXPECT_FALSE(throttle.Due());
    clock.Advance(milliseconds(15));
    EXPECT_FALSE(throttle.Due());
    // The 15 ms before fell one short; this makes exactly 16, which counts as passed.
    clock.Advance(milliseconds(1));
    EXPECT_TRUE(throttle.Due());
    EXPECT_FALSE(throttle.Due());
    // Over six intervals go by but give a single true: missed ones are not made up.
    clock.Advance(milliseconds(100));
    EXPECT_TRUE(throttle.Due());
    EXPECT_FALSE(throttle.Due());
}

TEST(Throttle, ReadsTheClockOnlyEveryStrideCalls) {
    testing::ManualClock clock;
    Throttle throttle(clock, milliseconds(16), 4);
    // The interval is already over, so the three false answers below come from the call count
    // alone.
    clock.Advance(milliseconds(20));
    EXPECT_FALSE(throttle.Due());
    EXPECT_FALSE(throttle.Due());
    EXPECT_FALSE(throttle.Due());
    EXPECT_TRUE(throttle.Due());
}

}  // namespace
}  // namespace console
