/*
 * Translates line speeds and version-1 codes into version-2 codes by exact lookup, with no
 * rounding to a near value.
 */
#include "dirfile/codes.h"

namespace dirfile {

std::optional<std::int16_t> BaudCodeOfRate(std::int32_t rate) {
    // The position in the table is the code: 2400 gives 2, while 14400 is not listed and gives
    // nullopt.
    for (std::size_t code = 0; code < kBaudRates.size(); ++code) {
        if (kBaudRates[code] == rate) {
            return static_cast<std::int16_t>(code);
        }
    }
    return std::nullopt;
}

std::uint8_t ProtocolFromVersion1(std::uint8_t code) {
    switch (code) {
        case 2:
            return 5;  // YMODEM
        case 10:
            return 11;  // YMODEM-G
        default:
            return code;
    }
}

std::uint8_t EmulationFromVersion1(std::uint8_t code) {
    constexpr std::array<std::uint8_t, 16> kVersion2 = {1,  3,  6,  12, 13, 18, 21, 25,
                                                        27, 28, 29, 30, 31, 32, 24, 0};
    // Code 2 becomes 6 (ANSI), 15 becomes 0 (TTY), and 16 stays 16.
    return code < kVersion2.size() ? kVersion2[code] : code;
}

}  // namespace dirfile
