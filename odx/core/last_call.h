#pragma once
// The last call date of an entry as a day number, for sorting by LAST CALL.

#include <string_view>

namespace odx {

// The day number of a date that has no calendar time: smaller than every other.
constexpr int kNoCalendarDay = -1;

// "MM/DD/YY" as the day of midnight of day DD of month MM of the year 1900 + YY, counted
// from 1 January 1970 (day 0). Characters 1-2, 4-5 and 7-8 are each a two-digit number; a day
// or month beyond its range carries into the following month or year (and a 0 back into the
// one before), as a calendar does. Dates before 1970, and texts whose three numbers are not
// two digits each (among them an empty date), give kNoCalendarDay; "00/00/00", the date of an
// entry never called, is one of them.
int LastCallDay(std::string_view date);

}  // namespace odx
