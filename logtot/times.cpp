/*
 * Turns numbers and summed call times into report text. Each field builds on the one before it,
 * from NumberText to the zero-filled form, and FormatTimes does the carrying.
 */
#include "logtot/times.h"

namespace logtot {

std::string NumberText(std::int64_t number) {
    const std::string digits = std::to_string(number);
    return number < 0 ? digits : " " + digits;
}

std::string NumberItem(std::int64_t number) {
    return NumberText(number) + " ";
}

std::string TwoCharacterField(std::int64_t number) {
    const std::string text = NumberText(number);
    // The text has at least two characters, a blank or minus sign and a digit, so the start cannot
    // fall below zero.
    return text.substr(text.size() - 2);
}

std::string ZeroFilledField(std::int64_t number) {
    std::string field = TwoCharacterField(number);
    if (field[0] == ' ') {
        field[0] = '0';
    }
    return field;
}

ElapsedTimes FormatTimes(const SystemEntry& entry) {
    const std::int64_t sec = entry.secondsSum;
    const std::int64_t min = entry.minutesSum;
    const std::int64_t hr = entry.hoursSum;
    const std::int64_t rnd = entry.roundedMinutesSum;
    // Minutes and seconds carry together: 59 and 61 make 3601 seconds, so one hour, 00 minutes and
    // 01 second.
    const std::string h1 = TwoCharacterField(hr + (min * 60 + sec) / 3600);
    const std::string m1 = ZeroFilledField((min + sec / 60) % 60);
    const std::string s1 = ZeroFilledField(sec % 60);
    const std::string h2 = TwoCharacterField(hr + rnd / 60);
    const std::string m2 = ZeroFilledField(rnd % 60);
    return {h1 + ":" + m1 + ":" + s1, h2 + ":" + m2};
}

}  // namespace logtot
