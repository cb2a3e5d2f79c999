#pragma once
// A clock for tests that moves only when told to.

#include "platform/console/clock.h"

namespace console::testing {

class ManualClock final : public Clock {
  public:
    explicit ManualClock(CalendarDate today = {1992, 3, 14}) : today_(today) {}
    void Advance(std::chrono::nanoseconds by) { now_ += by; }

    std::chrono::steady_clock::time_point Now() const override { return now_; }
    CalendarDate Today() const override { return today_; }

  private:
    std::chrono::steady_clock::time_point now_{};
    CalendarDate today_;
};

}  // namespace console::testing
