/*
 * Counts whole ticks since construction on the steady clock and sleeps the calling thread.
 */
#include "platform/pc/clock.h"

#include <thread>

namespace pc {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

int64_t SteadyClock::Ticks() {
    // Dividing two durations gives a plain count without the fraction: 100 ms is 1 tick.
    return (std::chrono::steady_clock::now() - start_) / kTickLength;
}

void SteadyClock::Sleep(std::chrono::milliseconds length) {
    std::this_thread::sleep_for(length);
}

}  // namespace pc
