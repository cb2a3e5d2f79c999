#pragma once
// One 74-byte entry of a version-1 dialing directory. Offsets 0 to 71 are laid out as in
// version 2, except that BaudRate holds the line speed itself rather than a code.

#include <array>
#include <cstddef>
#include <cstdint>

#include "dirfile/bytes.h"

namespace dirfile {

constexpr std::size_t kEntryV1Size = 74;

struct DirectoryEntryV1 {
    TextField<25> Name;
    TextField<21> PhoneNumber;
    std::uint8_t IntBaudLow = 0;
    std::uint8_t IntBaudHigh = 0;
    std::array<std::uint8_t, 4> PortSettings{};  // Parity, DataBits, StopBits, Duplex
    TextField<9> Script;
    std::array<std::uint8_t, 11> ConnectionInfo{};  // LastCallDate (9 bytes), TotalCalls (word)
    std::uint8_t Protocol = 0;
    std::uint8_t Emulation = 0;

    // The line speed in bits per second, read as an unsigned word.
    std::uint16_t Rate() const {
        return static_cast<std::uint16_t>(IntBaudLow | (IntBaudHigh << 8));
    }

    friend bool operator==(const DirectoryEntryV1&, const DirectoryEntryV1&) = default;
};

using EntryV1Bytes = std::array<std::uint8_t, kEntryV1Size>;

DirectoryEntryV1 DecodeEntryV1(const std::uint8_t* at);
void EncodeEntryV1(const DirectoryEntryV1& entry, std::uint8_t* at);

}  // namespace dirfile
