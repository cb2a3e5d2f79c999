/*
 * Converts between time_t and DOS stamps through the C library's local time, clamping years to the
 * 1980 to 2107 that seven bits can hold.
 */
#include "platform/dos/packed_time.h"

namespace dos {

PackedDateTime PackLocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    const int year = local.tm_year + 1900;
    if (year < 1980) {
        return {PackDate(1980, 1, 1), 0};
    }
    if (year > 2107) {
        return {PackDate(2107, 12, 31), PackTime(23, 59, 58)};
    }
    // tm months count from 0. 5 March 2024 packs as 44 * 512 + 3 * 32 + 5 = 22629; an odd second
    // such as 59 comes back as 58.
    return {PackDate(year, local.tm_mon + 1, local.tm_mday),
            PackTime(local.tm_hour, local.tm_min, local.tm_sec)};
}

std::time_t UnpackLocalTime(PackedDateTime stamp) {
    std::tm local{};
    local.tm_year = DateYear(stamp.date) - 1900;
    local.tm_mon = DateMonth(stamp.date) - 1;
    local.tm_mday = DateDay(stamp.date);
    local.tm_hour = TimeHour(stamp.time);
    local.tm_min = TimeMinute(stamp.time);
    local.tm_sec = TimeSecond(stamp.time);
    // -1 lets mktime work out whether daylight saving applies.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace dos
