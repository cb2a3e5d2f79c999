#pragma once
// Waiting for another thread to change a shared word: every store to the word that a waiter
// may wait for is followed by a wake-up (`Changed`), which costs no system call while no thread
// sleeps on the word.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace cpu {

// Returns the word's value once `waiting(value)` is false.
template <class Waiting>
std::uint64_t Await(const std::atomic<std::uint64_t>& word, Waiting waiting) {
    for (;;) {
        const std::uint64_t value = word.load(std::memory_order_acquire);
        if (!waiting(value)) {
            return value;
        }
        word.wait(value, std::memory_order_acquire);
    }
}

// Returns the word's value once `waiting(value)` is false, or whatever it is after spinning
// for `patience`, a short while: for a change that does not wake anyone.
template <class Waiting>
std::uint64_t AwaitFor(const std::atomic<std::uint64_t>& word, Waiting waiting,
                       std::chrono::microseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    for (unsigned round = 0;; ++round) {
        const std::uint64_t value = word.load(std::memory_order_acquire);
        if (!waiting(value) || (round % 64 == 63 && std::chrono::steady_clock::now() > until)) {
            return value;
        }
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#else
        std::this_thread::yield();
#endif
    }
}

// Sets the word and wakes every thread that sleeps on it.
inline void Changed(std::atomic<std::uint64_t>& word, std::uint64_t value) {
    word.store(value, std::memory_order_release);
    word.notify_all();
}

}  // namespace cpu
