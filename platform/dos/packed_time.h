#pragma once
// DOS packed dates and times: date = (year - 1980) * 512 + month * 32 + day,
// time = hour * 2048 + minute * 32 + second / 2. File stamps are local time.

#include <cstdint>
#include <ctime>

namespace dos {

struct PackedDateTime {
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    friend bool operator==(const PackedDateTime&, const PackedDateTime&) = default;
};

constexpr std::uint16_t PackDate(int year, int month, int day) {
    return static_cast<std::uint16_t>((year - 1980) * 512 + month * 32 + day);
}
constexpr std::uint16_t PackTime(int hour, int minute, int second) {
    return static_cast<std::uint16_t>(hour * 2048 + minute * 32 + second / 2);
}
constexpr int DateYear(std::uint16_t date) {
    return 1980 + (date >> 9);
}
constexpr int DateMonth(std::uint16_t date) {
    return (date >> 5) & 0x0F;
}
constexpr int DateDay(std::uint16_t date) {
    return date & 0x1F;
}
constexpr int TimeHour(std::uint16_t time) {
    return time >> 11;
}
constexpr int TimeMinute(std::uint16_t time) {
    return (time >> 5) & 0x3F;
}
constexpr int TimeSecond(std::uint16_t time) {
    return (time & 0x1F) * 2;
}

// A moment in local time, packed. Years before 1980 pack as 1 January 1980.
PackedDateTime PackLocalTime(std::time_t moment);

// The moment that a packed local date and time stands for.
std::time_t UnpackLocalTime(PackedDateTime stamp);

}  // namespace dos
