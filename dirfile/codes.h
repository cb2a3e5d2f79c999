#pragma once
// The code tables of the directory fields, shared by every tool that reads or writes them.
// The texts that a tool shows for a code are that tool's own; these are the plain names.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dirfile {

constexpr std::array<std::int32_t, 9> kBaudRates = {300,   1200,  2400,  4800,  9600,
                                                    19200, 38400, 57600, 115200};

constexpr std::array<std::string_view, 5> kParityNames = {"NONE", "ODD", "EVEN", "MARK", "SPACE"};

constexpr std::array<std::string_view, 19> kProtocolNames = {"NONE",
                                                             "MODEM7",
                                                             "1K-XMODEM",
                                                             "TELINK",
                                                             "XMODEM",
                                                             "YMODEM",
                                                             "KERMIT",
                                                             "ASCII",
                                                             "COMPUSERVE B+",
                                                             "WXMODEM",
                                                             "1K-XMODEM-G",
                                                             "YMODEM-G",
                                                             "IMODEM",
                                                             "SEALINK",
                                                             "external protocol 1",
                                                             "external protocol 2",
                                                             "external protocol 3",
                                                             "ZMODEM",
                                                             "RAW ASCII"};

constexpr std::array<std::string_view, 33> kEmulationNames = {
    "TTY",      "VT52",    "VT100",    "VT102",    "VT220",   "VT320",    "ANSI",
    "IBM PC",   "WYSE 75", "ATT 605",  "ATT 4410", "TVI 922", "HEATH 19", "IBM 3101",
    "IBM 3161", "DG D100", "DG D200",  "DG D210",  "ADDS 60", "ADDS 90",  "ADM 3A",
    "ADM 5",    "ADM 31",  "ESPRIT 3", "3270/950", "TVI 910", "TVI 912",  "TVI 920",
    "TVI 925",  "TVI 950", "TVI 955",  "WYSE 50",  "WYSE 100"};

constexpr std::array<std::string_view, 2> kDuplexNames = {"FULL", "HALF"};
constexpr std::array<std::string_view, 2> kModeNames = {"MODEM", "DIRECT"};
constexpr std::array<std::string_view, 9> kPortNames = {"DEFAULT", "COM1", "COM2", "COM3", "COM4",
                                                        "COM5",    "COM6", "COM7", "COM8"};

// The largest valid code of each coded field.
constexpr int kMaxBaudCode = 8;
constexpr int kMaxParityCode = 4;
constexpr int kMaxProtocolCode = 18;
constexpr int kMaxEmulationCode = 32;
constexpr int kMaxModeCode = 1;
constexpr int kMaxPortCode = 8;

// The version-2 baud code of a line speed; version-2 codes exist for 300 to 115200.
std::optional<std::int16_t> BaudCodeOfRate(std::int32_t rate);

// Version-1 protocol and emulation codes in their version-2 form.
std::uint8_t ProtocolFromVersion1(std::uint8_t code);
// Codes above 15 have no version-1 meaning and pass through unchanged.
std::uint8_t EmulationFromVersion1(std::uint8_t code);

}  // namespace dirfile
