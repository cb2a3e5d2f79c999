/*
 * Sorts the records of the selected month into two tables by key, one for calls with a time and
 * one for records too short to hold it. Count picks the table by length; the table's KeyIndex
 * gives the slot, which is also the entry's place in the vector, so a new key needs its entry
 * appended at once. Merge joins the tables of two tallies by the same rule.
 */
#include "logtot/tally.h"

#include "logtot/numeric_value.h"

namespace logtot {
namespace {

// A two-character piece of the time text, from `offset`; shorter where the record ends.
std::string_view Piece(std::string_view time, std::size_t offset) {
    return offset < time.size() ? time.substr(offset, 2) : std::string_view();
}

}  // namespace

SelectedMonth MonthFromReply(std::string_view reply) {
    return {{reply[0], reply[1]}, {reply[3], reply[4]}};
}

Tally::Tally(SelectedMonth month) : month_(month) {
    // Laid out as a record holds them: for "03/92" the bytes are '0', '3', four zeros, '9', '2'.
    // kMonthAndYear masks out the middle four, and since it reads the same from both ends, byte
    // order makes no difference.
    char columns[sizeof monthColumns_] = {month.month[0], month.month[1], 0, 0, 0, 0,
                                          month.year[0],  month.year[1]};
    std::memcpy(&monthColumns_, columns, sizeof columns);
}

std::string SystemKey(std::string_view record) {
    std::string key(record.substr(0, kNameLength));
    return key.append(record.substr(kPhoneStart, kPhoneLength));
}

void Tally::Count(std::string_view record) {
    if (record.size() < kShortestComplete) {
        AddIncomplete(record);
    } else {
        AddCall(record);
    }
}

void Tally::AddIncomplete(std::string_view record) {
    bool added = false;
    const std::size_t slot = incompleteSlots_.SlotOf(record, added);
    if (added) {
        incomplete_.push_back({SystemKey(record), 0});
    }
    ++incomplete_[slot].calls;
}

void Tally::Merge(const Tally& later) {
    for (const IncompleteEntry& from : later.incomplete_) {
        bool added = false;
        const std::size_t slot = incompleteSlots_.SlotOfKey(from.key, added);
        if (added) {
            incomplete_.push_back({from.key, 0});
        }
        incomplete_[slot].calls += from.calls;
    }
    for (const SystemEntry& from : later.systems_) {
        bool added = false;
        const std::size_t slot = systemSlots_.SlotOfKey(from.key, added);
        if (added) {
            systems_.push_back({from.key});
        }
        SystemEntry& entry = systems_[slot];
        entry.calls += from.calls;
        entry.secondsSum += from.secondsSum;
        entry.minutesSum += from.minutesSum;
        entry.hoursSum += from.hoursSum;
        entry.roundedMinutesSum += from.roundedMinutesSum;
    }
}

void Tally::AddCall(std::string_view record) {
    bool added = false;
    const std::size_t slot = systemSlots_.SlotOf(record, added);
    if (added) {
        systems_.push_back({SystemKey(record)});
    }
    // Taken only after the append, which may move the entries. For 00:05:30 the sums grow by 30
    // seconds, 5 minutes, 0 hours and 6 rounded minutes.
    SystemEntry& entry = systems_[slot];
    const std::string_view time = record.substr(kTimeColumn, kTimeLength);
    const std::int64_t minutes = WholeValue(Piece(time, 3));
    entry.calls += 1;
    entry.secondsSum += WholeValue(Piece(time, 6));
    entry.minutesSum += minutes;
    entry.hoursSum += WholeValue(Piece(time, 0));
    entry.roundedMinutesSum += minutes + 1;
}

}  // namespace logtot
