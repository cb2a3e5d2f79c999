#pragma once
// The slots of the system keys seen so far, found by a hash of the key's characters where they
// stand in the record: a list's slot of a record is looked up once for each record of the month.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logtot/record_columns.h"

namespace logtot {

class KeyIndex {
  public:
    KeyIndex();

    // The slot of the system key of a record of at least kShortestMatch characters. A key not
    // seen before gets the next slot, counted from 0, and `added` is set.
    std::size_t SlotOf(std::string_view record, bool& added);
    // The same for a system key of kKeyLength characters.
    std::size_t SlotOfKey(std::string_view key, bool& added);

  private:
    // A key placed where a record holds its characters: its number moved back to column 24.
    struct KeyAsRecord {
        explicit KeyAsRecord(const char* key);
        char record[kShortestMatch];
    };
    static std::uint64_t Hash(const char* record);
    static bool SameKey(const char* key, const char* record);
    // The place in table_ that holds the slot of the record's key, or the free place where it
    // belongs.
    std::size_t PlaceOf(const char* record) const;
    void Grow();

    std::vector<std::uint32_t> table_;  // slot + 1, or 0 for a free place; a power of two long
    std::string keys_;                  // the keys in slot order, kKeyLength characters each
    static constexpr unsigned kFirstShift = 58;  // 64 places
    unsigned shift_;                             // 64 less the bits of a place
    std::size_t count_ = 0;
};

}  // namespace logtot
