#pragma once
// What the log pass gathers for the selected month: the system table (calls and elapsed time
// sums per dialed system) and the incomplete list (calls of records too short to hold a time).
//
// Both lists keep their entries in order of first appearance and grow as far as the log needs.
// Counts and sums are exact whole numbers.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "logtot/key_index.h"
#include "logtot/record_columns.h"

namespace logtot {

// The selected month, MM/YY: MM is compared with the record's month, YY with its year.
struct SelectedMonth {
    char month[2];
    char year[2];
};
SelectedMonth MonthFromReply(std::string_view reply);  // a reply of 5 characters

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
    // The four characters compared at once, with one branch: most records are of another
    // month, in no order that a processor could foresee.
    bool Matches(std::string_view record) const {
        if (record.size() < kShortestMatch) {
            return false;
        }
        const char* at = record.data();
        return ((Pair(at + kMonthColumn) ^ Pair(month_.month)) |
                (Pair(at + kYearColumn) ^ Pair(month_.year))) == 0;
    }
    static std::uint16_t Pair(const char* characters) {
        std::uint16_t pair;
        std::memcpy(&pair, characters, sizeof pair);
        return pair;
    }
    void Count(std::string_view record);
    void AddCall(std::string_view record);
    void AddIncomplete(std::string_view record);

    SelectedMonth month_;
    std::vector<SystemEntry> systems_;
    std::vector<IncompleteEntry> incomplete_;
    KeyIndex systemSlots_;
    KeyIndex incompleteSlots_;
};

}  // namespace logtot
