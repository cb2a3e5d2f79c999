#pragma once
// What the log pass gathers for the selected month: the system table (calls and elapsed time
// sums per dialed system) and the incomplete list (calls of records too short to hold a time).
//
// Both lists keep their entries in order of first appearance and grow as far as the log needs.
// Counts and sums are exact whole numbers.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace logtot {

// The selected month, MM/YY: MM is compared with the record's month, YY with its year.
struct SelectedMonth {
    char month[2];
    char year[2];
};
SelectedMonth MonthFromReply(std::string_view reply);  // a reply of 5 characters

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

struct SystemEntry {
    std::string key;
    std::int64_t calls = 0;
    std::int64_t secondsSum = 0;
    std::int64_t minutesSum = 0;
    std::int64_t hoursSum = 0;
    std::int64_t roundedMinutesSum = 0;  // over the calls, minutes + 1
};

struct IncompleteEntry {
    std::string key;
    std::int64_t calls = 0;
};

// The system key of a record of at least kShortestMatch characters.
std::string SystemKey(std::string_view record);

class Tally {
  public:
    explicit Tally(SelectedMonth month) : month_(month) {}

    // Counts the record when it is of the selected month; any other record is passed over.
    void Add(std::string_view record) {
        if (Matches(record)) {
            Count(record);
        }
    }

    const std::vector<SystemEntry>& systems() const { return systems_; }
    const std::vector<IncompleteEntry>& incomplete() const { return incomplete_; }

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>()(key);
        }
    };
    using Slots = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    bool Matches(std::string_view record) const {
        return record.size() >= kShortestMatch && record[kMonthColumn] == month_.month[0] &&
               record[kMonthColumn + 1] == month_.month[1] &&
               record[kYearColumn] == month_.year[0] && record[kYearColumn + 1] == month_.year[1];
    }
    void Count(std::string_view record);
    void AddCall(std::string_view key, std::string_view record);
    void AddIncomplete(std::string_view key);

    SelectedMonth month_;
    std::vector<SystemEntry> systems_;
    std::vector<IncompleteEntry> incomplete_;
    Slots systemSlots_;
    Slots incompleteSlots_;
};

}  // namespace logtot
