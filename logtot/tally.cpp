#include "logtot/tally.h"

#include "logtot/numeric_value.h"

namespace logtot {
namespace {

// A two-character piece of the time text, from `offset`; shorter where the record ends.
std::string_view Piece(std::string_view time, std::size_t offset) {
    return offset < time.size() ? time.substr(offset, 2) : std::string_view();
}

// The key, built where it can be looked up without a copy.
struct KeyBuffer {
    explicit KeyBuffer(std::string_view record) {
        record.copy(bytes, kNameLength, 0);
        record.copy(bytes + kNameLength, kPhoneLength, kPhoneStart);
    }
    std::string_view view() const { return {bytes, kKeyLength}; }
    char bytes[kKeyLength];
};

}  // namespace

SelectedMonth MonthFromReply(std::string_view reply) {
    return {{reply[0], reply[1]}, {reply[3], reply[4]}};
}

std::string SystemKey(std::string_view record) {
    return std::string(KeyBuffer(record).view());
}

void Tally::Count(std::string_view record) {
    const KeyBuffer key(record);
    if (record.size() < kShortestComplete) {
        AddIncomplete(key.view());
    } else {
        AddCall(key.view(), record);
    }
}

void Tally::AddIncomplete(std::string_view key) {
    auto slot = incompleteSlots_.find(key);
    if (slot == incompleteSlots_.end()) {
        slot = incompleteSlots_.emplace(std::string(key), incomplete_.size()).first;
        incomplete_.push_back({std::string(key), 0});
    }
    ++incomplete_[slot->second].calls;
}

void Tally::AddCall(std::string_view key, std::string_view record) {
    auto slot = systemSlots_.find(key);
    if (slot == systemSlots_.end()) {
        slot = systemSlots_.emplace(std::string(key), systems_.size()).first;
        systems_.push_back({std::string(key)});
    }
    SystemEntry& entry = systems_[slot->second];
    const std::string_view time = record.substr(kTimeColumn, kTimeLength);
    const std::int64_t minutes = WholeValue(Piece(time, 3));
    entry.calls += 1;
    entry.secondsSum += WholeValue(Piece(time, 6));
    entry.minutesSum += minutes;
    entry.hoursSum += WholeValue(Piece(time, 0));
    entry.roundedMinutesSum += minutes + 1;
}

}  // namespace logtot
