#pragma once
// How the reports write numbers and elapsed times.

#include <cstdint>
#include <string>

#include "logtot/tally.h"

namespace logtot {

// A number as BASIC prints it: a blank (where a minus sign would stand) and the digits.
std::string NumberText(std::int64_t number);
// A number printed as an item of a line: its text and a blank.
std::string NumberItem(std::int64_t number);
// The last two characters of the number text ("12" for 112, " 5" for 5).
std::string TwoCharacterField(std::int64_t number);
// The same with a blank in front turned into 0 ("05").
std::string ZeroFilledField(std::int64_t number);

struct ElapsedTimes {
    std::string total;    // Elapsed 1, H:MM:SS of the calls' whole times (8 characters)
    std::string rounded;  // Elapsed 2, H:MM of the minutes rounded up per call (5 characters)
};
ElapsedTimes FormatTimes(const SystemEntry& entry);

}  // namespace logtot
