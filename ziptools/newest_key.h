#pragma once
// The newest key: year (4), month, day, hour, minute and second (2 each) with leading zeros,
// so that comparing two keys character by character orders them by time.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/packed_time.h"

namespace ziptools {

inline constexpr std::string_view kNoEntryKey = "00000000000000";

// The key of an entry line, taken from its date and time columns; empty for an empty line.
std::string KeyFromLine(std::string_view line);

// The key of an entry dated `stamp`, as its entry line gives it.
std::string KeyOfStamp(dos::PackedDateTime stamp);

// The date and time of an entry in one word: an entry has a greater key than another when its
// word is greater. The packed fields run from the year down to the second, and no field's value
// outgrows its digits in the key, so the packed words order as the keys do.
inline std::uint32_t TimeOrder(dos::PackedDateTime stamp) {
    return static_cast<std::uint32_t>(stamp.date) << 16 | stamp.time;
}

// The key read back as six numbers and packed in the DOS forms.
dos::PackedDateTime PackKey(std::string_view key);

// The key's date as the programs print it: MM-DD-YY.
std::string KeyDate(std::string_view key);

}  // namespace ziptools
