#pragma once
// Sample files made up for this project: call logs as the Kestrel terminal program keeps them,
// and fixed-width text for fldcopy. Every system, name and telephone number is fictional (the
// numbers are in the 555-01xx range set aside for fiction). The same arguments always give the
// same bytes.

#include <cstdint>
#include <string>

namespace samples {

struct CallLogShape {
    int lines = 400;   // records after the heading line
    int systems = 30;  // distinct dialed systems
    int months = 4;    // the calls fall in this many months from 01/92 on
    std::uint32_t seed = 1992;
};

// A call log: a heading line, then one record per call with the system's name in columns 1-24,
// its number in 25-43, the date MM/DD/YY in 45-52, the start time in 54-61, the connect speed in
// 63-70 and the elapsed time HH:MM:SS in 72-79. About one call in twenty did not connect: its
// record ends with "BUSY" or "NO ANSW" in place of a speed, and has no elapsed time. CR LF ends
// every line.
std::string CallLog(const CallLogShape& shape);

// Fixed-width lines of 77 characters, CR LF ended: a system's name (25 columns), its speed (8),
// number (10), last call date (10), number of calls (9), minutes online (8) and region (7).
std::string FixedFields(int lines, std::uint32_t seed = 77);

}  // namespace samples
