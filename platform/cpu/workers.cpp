#include "platform/cpu/workers.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace cpu {

unsigned UsableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

unsigned PartsFor(std::uint64_t bytes, std::uint64_t partBytes, unsigned most) {
    const std::uint64_t worth = bytes / std::max<std::uint64_t>(partBytes, 1);
    const std::uint64_t limit = std::min(UsableProcessors(), std::max(most, 1u));
    return static_cast<unsigned>(std::clamp<std::uint64_t>(worth, 1, limit));
}

namespace {

// The calling thread starts the threads of parts 1 to 5 and leaves the rest to part 1's thread,
// which starts them before its own part: starting a thread takes a while (a quarter of a
// millisecond in a virtual machine while other threads fault their memory in), and so the
// caller is at its own part sooner.
constexpr unsigned kCallerStartsBelow = 6;

class PartStarts {
  public:
    PartStarts(unsigned count, const std::function<void(unsigned part)>& work)
        : count_(count), work_(work), failures_(count) {}

    // Starts the threads of the parts that `part` starts, runs `part` here, and then here the
    // parts whose threads did not start.
    void Run(unsigned part) {
        const Range starts = StartedBy(part);
        std::vector<std::optional<std::thread>> threads(starts.end - starts.first);
        for (unsigned next = starts.first; next < starts.end; ++next) {
            try {
                threads[next - starts.first].emplace([this, next] { Run(next); });
            } catch (const std::system_error&) {
                // run here below
            }
        }
        RunOne(part);
        for (unsigned next = starts.first; next < starts.end; ++next) {
            if (!threads[next - starts.first]) {
                RunAll(next);
            }
        }
        for (std::optional<std::thread>& thread : threads) {
            if (thread) {
                thread->join();
            }
        }
    }

    // Throws again the first part's failure, if any.
    void Rethrow() const {
        for (const std::exception_ptr& failure : failures_) {
            if (failure) {
                std::rethrow_exception(failure);
            }
        }
    }

  private:
    struct Range {
        unsigned first;
        unsigned end;
    };

    Range StartedBy(unsigned part) const {
        const unsigned byCaller = std::min(kCallerStartsBelow, count_);
        if (part == 0) {
            return {std::min(1u, count_), byCaller};
        }
        return part == 1 ? Range{byCaller, count_} : Range{count_, count_};
    }

    void RunOne(unsigned part) {
        try {
            work_(part);
        } catch (...) {
            failures_[part] = std::current_exception();
        }
    }

    // Runs `part` and the parts that it starts, all here.
    void RunAll(unsigned part) {
        RunOne(part);
        const Range starts = StartedBy(part);
        for (unsigned next = starts.first; next < starts.end; ++next) {
            RunAll(next);
        }
    }

    unsigned count_;
    const std::function<void(unsigned part)>& work_;
    std::vector<std::exception_ptr> failures_;
};

}  // namespace

void RunParts(unsigned count, const std::function<void(unsigned part)>& work) {
    if (count == 0) {
        return;
    }
    PartStarts starts(count, work);
    starts.Run(0);
    starts.Rethrow();
}

}  // namespace cpu
