/*
 * Counts calls, and compares the clock with the last opening only when the count reaches the
 * stride.
 */
#include "platform/console/throttle.h"

namespace console {

Throttle::Throttle(const Clock& clock, std::chrono::nanoseconds interval, unsigned stride)
    : clock_(clock), interval_(interval), stride_(stride == 0 ? 1 : stride), last_(clock.Now()) {}

bool Throttle::Due() {
    if (++calls_ < stride_) {
        return false;
    }
    calls_ = 0;
    const auto now = clock_.Now();
    if (now - last_ < interval_) {
        return false;
    }
    // The next interval runs from this reading, not from when the last one ended.
    last_ = now;
    return true;
}

}  // namespace console
