#pragma once
// The newest key: year (4), month, day, hour, minute and second (2 each) with leading zeros,
// so that comparing two keys character by character orders them by time.

#include <string>
#include <string_view>

#include "platform/dos/packed_time.h"

namespace ziptools {

inline constexpr std::string_view kNoEntryKey = "00000000000000";

// The key of an entry line, taken from its date and time columns; empty for an empty line.
std::string KeyFromLine(std::string_view line);

// The key read back as six numbers and packed in the DOS forms.
dos::PackedDateTime PackKey(std::string_view key);

// The key's date as the programs print it: MM-DD-YY.
std::string KeyDate(std::string_view key);

}  // namespace ziptools
