#include "odx/core/last_call.h"

#include <optional>

namespace odx {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kFirstYear = 1900;

// The two characters from `at` as a number 0 to 99, when both are digits.
std::optional<int> TwoDigits(std::string_view date, std::size_t at) {
    if (date.size() < at + 2) {
        return std::nullopt;
    }
    const char tens = date[at];
    const char ones = date[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
        return std::nullopt;
    }
    return (tens - '0') * 10 + (ones - '0');
}

// Days from 1 January 1970 to the first of `month` (1 to 12) of `year`, in the proleptic
// Gregorian calendar (negative before 1970).
int DaysToMonthStart(int year, int month) {
    // Counted in years that begin on 1 March, so that the leap day ends a year.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int LastCallDay(std::string_view date) {
    const std::optional<int> month = TwoDigits(date, 0);
    const std::optional<int> day = TwoDigits(date, 3);
    const std::optional<int> year = TwoDigits(date, 6);
    if (!month || !day || !year) {
        return kNoCalendarDay;
    }
    // Month 0 is December of the year before; months past 12 run on into the next years.
    const int months = (kFirstYear + *year) * kMonthsInYear + *month - 1;
    const int days =
        DaysToMonthStart(months / kMonthsInYear, months % kMonthsInYear + 1) + *day - 1;
    return days >= 0 ? days : kNoCalendarDay;
}

}  // namespace odx
