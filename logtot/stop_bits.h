#pragma once
// The bytes that end or interrupt a plain item of the call log: comma, CR, LF and NUL, marked in
// a bitmap of 64 bytes to a word before the items of a buffer are taken.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace logtot {

constexpr std::size_t kStopBlock = 64;

constexpr bool IsStop(char c) {
    return c == ',' || c == '\r' || c == '\n' || c == '\0';
}

// Sets bit i of marks[k] when byte k * 64 + i of `bytes` is a stop byte. Reads blocks * 64
// bytes and writes `blocks` words, in the fastest way the processor allows: the log pass
// spends much of its time here.
void MarkStops(const char* bytes, std::size_t blocks, std::uint64_t* marks);

// The marked places from a place on, one after another. There must be a mark at or after it,
// and two words after the one that holds it.
class MarkWalk {
  public:
    MarkWalk(const std::uint64_t* marks, std::size_t from)
        : marks_(marks),
          word_(from / kStopBlock),
          ahead_(marks[word_] & ~std::uint64_t{0} << from % kStopBlock) {}
    std::size_t Next() {
        StepOverEmptyWords();
        const std::size_t place =
            word_ * kStopBlock + static_cast<std::size_t>(std::countr_zero(ahead_));
        ahead_ &= ahead_ - 1;
        return place;
    }
    // Passes over the next marked place, which is most often in the same word.
    void Skip() {
        while (ahead_ == 0) {
            ahead_ = marks_[++word_];
        }
        ahead_ &= ahead_ - 1;
    }

  private:
    // To the word of the next mark. Between the ends of two lines of the log lie up to two
    // words without a mark, as many in no order that a processor could foresee: two such
    // steps are taken without a branch. The two words after the last may be read.
    void StepOverEmptyWords() {
        for (int step = 0; step < 2; ++step) {
            const std::uint64_t empty = ahead_ == 0;
            word_ += empty;
            ahead_ |= marks_[word_] & (0 - empty);
        }
        while (ahead_ == 0) {
            ahead_ = marks_[++word_];
        }
    }

    const std::uint64_t* marks_;
    std::size_t word_;
    std::uint64_t ahead_;
};

// Every way of marking that this processor can run, the plainest first.
using MarkStopsWay = void (*)(const char* bytes, std::size_t blocks, std::uint64_t* marks);
std::vector<MarkStopsWay> MarkStopsWays();

}  // namespace logtot
