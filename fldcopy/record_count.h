#pragma once
// The record count as the progress line shows it: right-aligned in at least four characters.
// The text is kept and stepped in place, so showing the count after every record costs no
// number formatting.

#include <array>
#include <string_view>

namespace fldcopy {

class RecordCount {
  public:
    RecordCount();
    void Increment();
    std::string_view Text() const;
    // The text followed by `end` ("\r" or "\n"), ready to write in one piece.
    std::string_view TextThen(char end);
    // Puts the same at `at`, which has room for kRoom bytes, and returns the end of it. A copy
    // of fixed size does it, so that a count per record costs next to nothing.
    char* PutThen(char* at, char end);
    static constexpr std::size_t kRoom = 24;

  private:
    static constexpr std::size_t kWidth = 4;
    static constexpr std::size_t kLast = 19;  // the last digit; one place after it for `end`
    // Right-aligned, blanks before the first digit; room after `end` for the fixed-size copy.
    std::array<char, kLast + 2 - kWidth + kRoom> text_{};
    std::size_t first_ = kLast;  // index of the first digit
};

}  // namespace fldcopy
