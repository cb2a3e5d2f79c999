#include "platform/cpu/workers.h"

#include <sched.h>

#include <algorithm>
#include <exception>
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

void RunParts(unsigned count, const std::function<void(unsigned part)>& work) {
    std::vector<std::exception_ptr> failures(count);
    auto run = [&](unsigned part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    unsigned part = 1;
    for (; part < count; ++part) {
        try {
            threads.emplace_back(run, part);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (count > 0) {
        run(0);
    }
    for (; part < count; ++part) {
        run(part);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace cpu
