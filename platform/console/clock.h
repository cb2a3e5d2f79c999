#pragma once
// The time as the line-mode programs read it: a monotonic clock for pacing progress output and
// the local calendar date.

#include <chrono>

namespace console {

struct CalendarDate {
    int year = 0;   // e.g. 1992
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::time_point Now() const = 0;
    virtual CalendarDate Today() const = 0;
};

// The system's clocks.
Clock& SystemClock();

}  // namespace console
