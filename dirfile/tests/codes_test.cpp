/*
 * Pins down how version-1 protocol codes, emulation codes and line speeds map to version-2 codes.
 */
#include "dirfile/codes.h"

#include <gtest/gtest.h>

namespace dirfile {
namespace {

TEST(Codes, Version1ProtocolsAndEmulationsBecomeVersion2Codes) {
    // Old codes 2 and 5 both become 5, so the mapping cannot be reversed.
    EXPECT_EQ(ProtocolFromVersion1(2), 5);
    EXPECT_EQ(ProtocolFromVersion1(5), 5);
    EXPECT_EQ(ProtocolFromVersion1(10), 11);
    EXPECT_EQ(ProtocolFromVersion1(1), 1);
    EXPECT_EQ(ProtocolFromVersion1(200), 200);
    const std::uint8_t version2[] = {1, 3, 6, 12, 13, 18, 21, 25, 27, 28, 29, 30, 31, 32, 24, 0};
    // Codes 0 to 15 go through the table; from 16 up they pass unchanged.
    for (std::uint8_t code = 0; code < 16; ++code) {
        EXPECT_EQ(EmulationFromVersion1(code), version2[code]) << int(code);
    }
    EXPECT_EQ(EmulationFromVersion1(16), 16);
    EXPECT_EQ(EmulationFromVersion1(255), 255);
    EXPECT_EQ(kEmulationNames[22], "ADM 31");
    EXPECT_EQ(kProtocolNames[17], "ZMODEM");
}

TEST(Codes, BaudCodesOfRates) {
    EXPECT_EQ(BaudCodeOfRate(300), 0);
    EXPECT_EQ(BaudCodeOfRate(19200), 5);
    EXPECT_EQ(BaudCodeOfRate(115200), 8);
    // A rate without a code yields no value rather than a nearby one.
    EXPECT_EQ(BaudCodeOfRate(14400), std::nullopt);
}

}  // namespace
}  // namespace dirfile
