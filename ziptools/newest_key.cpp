/*
 * Converts an entry's time between entry-line columns, the 14-digit key and packed DOS words.
 * KeyOfStamp formats a whole entry line and reads the key back from it, so the key follows the
 * line's own formatting.
 */
#include "ziptools/newest_key.h"

#include <charconv>

#include "ziptools/entry_line.h"

namespace ziptools {
namespace {

int Number(std::string_view key, std::size_t start, std::size_t length) {
    // Stays 0 when the field does not start with a number.
    int value = 0;
    const std::string_view digits = key.substr(start, length);
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::string KeyFromLine(std::string_view line) {
    // The seconds end in column 47; a shorter line has no full key.
    if (line.size() < 47) {
        return {};
    }
    std::string key;
    key.reserve(kNoEntryKey.size());
    key.append(line.substr(34, 4));  // year, columns 35 to 38
    key.append(line.substr(28, 2));  // month, 29 to 30
    key.append(line.substr(31, 2));  // day, 32 to 33
    key.append(line.substr(39, 2));  // hour, 40 to 41
    key.append(line.substr(42, 2));  // minute, 43 to 44
    key.append(line.substr(45, 2));  // second, 46 to 47
    return key;
}

std::string KeyOfStamp(dos::PackedDateTime stamp) {
    LocalHeader header;
    header.date = stamp.date;
    header.time = stamp.time;
    std::string line;
    FormatEntryLine(header, {}, line);
    return KeyFromLine(line);
}

// The key must have its full length, since substr throws for a start past the end.
dos::PackedDateTime PackKey(std::string_view key) {
    return {dos::PackDate(Number(key, 0, 4), Number(key, 4, 2), Number(key, 6, 2)),
            dos::PackTime(Number(key, 8, 2), Number(key, 10, 2), Number(key, 12, 2))};
}

std::string KeyDate(std::string_view key) {
    std::string date;
    date.append(key.substr(4, 2)).append("-").append(key.substr(6, 2)).append("-");
    // Two digits of the year are kept: "19920315143008" gives "03-15-92".
    date.append(key.substr(2, 2));
    return date;
}

}  // namespace ziptools
