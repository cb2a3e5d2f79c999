#pragma once
// Where the parts of a call log record stand.

#include <cstddef>

namespace logtot {

// The columns of a call log record, counted from 0.
constexpr std::size_t kNameLength = 24;   // columns 1-24
constexpr std::size_t kPhoneStart = 23;   // column 24, taken a second time
constexpr std::size_t kPhoneLength = 20;  // columns 24-43
constexpr std::size_t kKeyLength = kNameLength + kPhoneLength;
constexpr std::size_t kMonthColumn = 44;    // columns 45-46
constexpr std::size_t kYearColumn = 50;     // columns 51-52
constexpr std::size_t kShortestMatch = 52;  // a shorter record never matches
constexpr std::size_t kShortestComplete = 75;
constexpr std::size_t kTimeColumn = 71;  // columns 72-79 hold HH:MM:SS
constexpr std::size_t kTimeLength = 9;

// The selected month, MM/YY: MM is compared with the record's month, YY with its year.
struct SelectedMonth {
    char month[2];
    char year[2];
};

}  // namespace logtot
