#pragma once
// Paces progress that is shown in place (a count rewritten on its line), so that showing it does
// not slow the work it reports on.

#include <chrono>

#include "platform/console/clock.h"

namespace console {

class Throttle {
  public:
    // `stride` calls of Due() share one reading of the clock, so asking once per record is cheap.
    Throttle(const Clock& clock, std::chrono::nanoseconds interval, unsigned stride = 1024);

    // True when `interval` has passed since the last time it was true (or since construction).
    bool Due();

  private:
    const Clock& clock_;
    std::chrono::nanoseconds interval_;
    unsigned stride_;
    unsigned calls_ = 0;
    std::chrono::steady_clock::time_point last_;
};

// The pace of progress shown on a terminal.
constexpr std::chrono::milliseconds kProgressInterval{16};

}  // namespace console
