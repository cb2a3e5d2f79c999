#pragma once
// The bytes that end or interrupt a plain item of the call log: comma, CR, LF and NUL, marked in
// a bitmap of 64 bytes to a word before the items of a buffer are taken; and, for the log pass,
// what lets it pass over the records of other months without taking them one by one.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "logtot/record_columns.h"

namespace logtot {

constexpr std::size_t kStopBlock = 64;

constexpr bool IsStop(char c) {
    return c == ',' || c == '\r' || c == '\n' || c == '\0';
}

// Sets bit i of marks[k] when byte k * 64 + i of `bytes` is a stop byte. Reads blocks * 64
// bytes and writes `blocks` words, in the fastest way the processor allows: the log pass
// spends much of its time here.
void MarkStops(const char* bytes, std::size_t blocks, std::uint64_t* marks);

// What the log pass marks in a buffer besides the stops, a bit to each byte as there: `slow`,
// the blanks, double quotes and NULs, for no item may be passed over untaken that begins with a
// blank or a quote or that holds a NUL; `month`, the places where an item that began there
// would hold the selected month in its month columns (its year is not looked at here).
struct SkimMarks {
    std::uint64_t* stops;
    std::uint64_t* slow;
    std::uint64_t* month;
};

// Marks `blocks` blocks of 64 bytes, as MarkStops does and with the two marks above. Reads the
// kMonthColumn + 1 bytes after them too.
void MarkForSkim(const char* bytes, std::size_t blocks, const SelectedMonth& month,
                 SkimMarks marks);

// The words of the marks where items that begin where the month is marked lie, and their places.
struct HeldWord {
    std::size_t word;
    std::uint64_t starts;
};

// What SkimWords finds over a stretch of whole items.
struct Skimmed {
    bool barred;           // an item begins with a blank or a quote, or a stop is a NUL
    std::uint64_t stops;   // the stop bytes in the stretch
    std::size_t held = 0;  // the words noted in `held`
};

// Looks over the items from `from`, where one begins, to the stop byte at `to`: each begins
// at `from` or right after a stop (right after a CR before an LF begins an empty one here).
// Notes in `held` the words where some of them begin where the month is marked, a word at most
// for each word of the stretch.
Skimmed SkimWords(const SkimMarks& marks, std::size_t from, std::size_t to, HeldWord* held);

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
struct MarkWay {
    void (*stops)(const char* bytes, std::size_t blocks, std::uint64_t* marks);
    void (*skim)(const char* bytes, std::size_t blocks, const SelectedMonth& month,
                 SkimMarks marks);
    Skimmed (*words)(const SkimMarks& marks, std::size_t from, std::size_t to, HeldWord* held);
};
std::vector<MarkWay> MarkWays();

}  // namespace logtot
