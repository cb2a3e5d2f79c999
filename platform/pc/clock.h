#pragma once
// The BIOS clock: ticks of 1/18.2 second (65536 periods of the 1.193182 MHz timer).

#include <chrono>
#include <cstdint>

namespace pc {

constexpr std::chrono::microseconds kTickLength{54925};

constexpr std::chrono::milliseconds TicksToMilliseconds(int64_t ticks) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(kTickLength * ticks);
}

class Clock {
  public:
    virtual ~Clock() = default;
    // Ticks since the clock started; never goes back.
    virtual int64_t Ticks() = 0;
    // Waits for the length of time.
    virtual void Sleep(std::chrono::milliseconds length) = 0;
};

// Ticks from the system's monotonic clock.
class SteadyClock final : public Clock {
  public:
    SteadyClock();
    int64_t Ticks() override;
    void Sleep(std::chrono::milliseconds length) override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace pc
