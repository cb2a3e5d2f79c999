/*
 * Supplies monotonic time and the local date through one shared object, made on first use.
 */
#include "platform/console/clock.h"

#include <ctime>

namespace console {
namespace {

class RealClock final : public Clock {
  public:
    std::chrono::steady_clock::time_point Now() const override {
        return std::chrono::steady_clock::now();
    }
    CalendarDate Today() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0: 92 and 0 give January 1992.
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
};

}  // namespace

Clock& SystemClock() {
    static RealClock clock;
    return clock;
}

}  // namespace console
