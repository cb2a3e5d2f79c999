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

SelectedMonth MonthFromReply(std::string_view reply);  // a reply of 5 characters

struct SystemEntry {
    std::string key;
    std::int64_t calls = 0;
    std::int64_t secondsSum = 0;
    std::int64_t minutesSum = 0;
    std::int64_t hoursSum = 0;
    std::int64_t roundedMinutesSum = 0;  // over the calls, minutes + 1

    bool operator==(const SystemEntry&) const = default;
};

struct IncompleteEntry {
    std::string key;
    std::int64_t calls = 0;

    bool operator==(const IncompleteEntry&) const = default;
};

// The system key of a record of at least kShortestMatch characters.
std::string SystemKey(std::string_view record);

class Tally {
  public:
    explicit Tally(SelectedMonth month);

    // Counts the record when it is of the selected month; any other record is passed over.
    void Add(std::string_view record) {
        if (Matches(record)) {
            Count(record);
        }
    }

    // Adds what `later` counted, over the records that follow this tally's: its systems and
    // incomplete calls go to the entries of the same keys, and the keys first seen there after
    // the ones first seen here, in its order.
    void Merge(const Tally& later);

    const SelectedMonth& month() const { return month_; }
    const std::vector<SystemEntry>& systems() const { return systems_; }
    const std::vector<IncompleteEntry>& incomplete() const { return incomplete_; }

  private:
    // The eight characters from the month's column on, of which the month's two and the year's
    // two are compared at once, with one branch: most records are of another month, in no
    // order that a processor could foresee.
    static constexpr std::uint64_t kMonthAndYear = 0xffff00000000ffff;
    static_assert(kYearColumn - kMonthColumn == 6);
    bool Matches(std::string_view record) const {
        if (record.size() < kShortestMatch) {
            return false;
        }
        std::uint64_t columns;
        std::memcpy(&columns, record.data() + kMonthColumn, sizeof columns);
        return ((columns ^ monthColumns_) & kMonthAndYear) == 0;
    }
    void Count(std::string_view record);
    void AddCall(std::string_view record);
    void AddIncomplete(std::string_view record);

    SelectedMonth month_;
    std::uint64_t monthColumns_ = 0;  // the selected month and year where a record holds them
    std::vector<SystemEntry> systems_;
    std::vector<IncompleteEntry> incomplete_;
    KeyIndex systemSlots_;
    KeyIndex incompleteSlots_;
};

}  // namespace logtot
