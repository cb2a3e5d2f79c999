#pragma once
// The record count as the progress line shows it: right-aligned in at least four characters.
// The text is kept and stepped in place, so showing the count after every record costs no
// number formatting.

#include <array>
#include <cstdint>
#include <string_view>

namespace fldcopy {

class RecordCount {
  public:
    RecordCount();
    void Increment();
    // Steps the count `counts` times at once.
    void Add(std::uint64_t counts);
    std::string_view Text() const;
    // The text followed by `end` ("\r" or "\n"), ready to write in one piece.
    std::string_view TextThen(char end);
    // Steps the count `counts` times and puts the text of each new count, followed by `end`, at
    // `at`, which has room for `counts` times kRoom bytes; returns the end of it. Each text is
    // put with a copy of fixed size, and the ten or hundred counts that differ in their last
    // digit or two only from one copy of their text, so that a count per record costs next to
    // nothing.
    char* PutNext(char* at, std::size_t counts, char end);
    static constexpr std::size_t kRoom = 24;

  private:
    char* PutOne(char* at);
    template <std::size_t Digits>
    char* PutRun(char* at);

    static constexpr std::size_t kWidth = 4;
    static constexpr std::size_t kLast = 19;  // the last digit; one place after it for `end`
    // Right-aligned, blanks before the first digit; room after `end` for the fixed-size copy.
    std::array<char, kLast + 2 - kWidth + kRoom> text_{};
    std::size_t first_ = kLast;  // index of the first digit
};

}  // namespace fldcopy
