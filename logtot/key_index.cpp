#include "logtot/key_index.h"

#include <cstring>

namespace logtot {
namespace {

std::uint64_t Word(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Where the key's characters stand in a record, and in a stored key.
constexpr std::size_t kPhoneInKey = kNameLength;

}  // namespace

KeyIndex::KeyIndex() : table_(std::size_t{1} << (64 - kFirstShift)), shift_(kFirstShift) {}

// Three words of the name and three of the number, the last two of these overlapping, each
// pair multiplied on its own so that the products are made side by side. The high bits depend
// on every character: the place in the table is taken from them.
std::uint64_t KeyIndex::Hash(const char* record) {
    const char* phone = record + kPhoneStart;
    static_assert(kNameLength == 24 && kPhoneLength == 20);
    return (Word(record) ^ Word(phone)) * 0x9e3779b97f4a7c15 +
           (Word(record + 8) ^ Word(phone + 8)) * 0xc2b2ae3d27d4eb4f +
           (Word(record + 16) ^ Word(phone + 12)) * 0x165667b19e3779f9;
}

bool KeyIndex::SameKey(const char* key, const char* record) {
    return std::memcmp(key, record, kNameLength) == 0 &&
           std::memcmp(key + kPhoneInKey, record + kPhoneStart, kPhoneLength) == 0;
}

std::size_t KeyIndex::PlaceOf(const char* record) const {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t place = Hash(record) >> shift_;; place = (place + 1) & mask) {
        const std::uint32_t entry = table_[place];
        if (entry == 0 || SameKey(keys_.data() + (entry - 1) * kKeyLength, record)) {
            return place;
        }
    }
}

std::size_t KeyIndex::SlotOf(std::string_view record, bool& added) {
    const std::size_t place = PlaceOf(record.data());
    added = table_[place] == 0;
    if (!added) {
        return table_[place] - 1;
    }
    keys_.append(record.data(), kNameLength).append(record.data() + kPhoneStart, kPhoneLength);
    table_[place] = static_cast<std::uint32_t>(++count_);
    if (count_ * 2 > table_.size()) {
        Grow();
    }
    return count_ - 1;
}

KeyIndex::KeyAsRecord::KeyAsRecord(const char* key) {
    std::memcpy(record, key, kNameLength);
    std::memcpy(record + kPhoneStart, key + kPhoneInKey, kPhoneLength);
}

std::size_t KeyIndex::SlotOfKey(std::string_view key, bool& added) {
    const KeyAsRecord placed(key.data());
    return SlotOf(std::string_view(placed.record, sizeof placed.record), added);
}

// The keys stored are placed again.
void KeyIndex::Grow() {
    table_.assign(table_.size() * 2, 0);
    --shift_;
    for (std::uint32_t slot = 0; slot < count_; ++slot) {
        const KeyAsRecord placed(keys_.data() + slot * kKeyLength);
        table_[PlaceOf(placed.record)] = slot + 1;
    }
}

}  // namespace logtot
