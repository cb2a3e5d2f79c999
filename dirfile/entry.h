#pragma once
// One 114-byte entry of a version-2 dialing directory.

#include <array>
#include <cstddef>
#include <cstdint>

#include "dirfile/bytes.h"

namespace dirfile {

constexpr std::size_t kEntrySize = 114;

struct DirectoryEntry {
    TextField<25> Name;
    TextField<21> PhoneNumber;
    std::int16_t BaudRate = 2;
    std::uint8_t Parity = 0;
    std::uint8_t DataBits = 8;
    std::uint8_t StopBits = 1;
    std::uint8_t Duplex = 0;
    TextField<9> Script;
    TextField<9> LastCallDate;
    std::int16_t TotalCalls = 0;
    std::uint8_t Protocol = 4;
    std::uint8_t Emulation = 6;
    std::uint8_t Mode = 0;
    TextField<11> Password;
    TextField<9> MacroFile;
    TextField<9> KeyboardFile;
    std::uint8_t Port = 0;
    TextField<9> NoteFile;

    friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

using EntryBytes = std::array<std::uint8_t, kEntrySize>;

DirectoryEntry DecodeEntry(const std::uint8_t* at);
void EncodeEntry(const DirectoryEntry& entry, std::uint8_t* at);
EntryBytes EncodeEntry(const DirectoryEntry& entry);

// A blank entry holds no system: its Name and PhoneNumber both begin with NUL.
bool IsBlank(const DirectoryEntry& entry);

// Puts the blank-entry values in: the first byte of every text becomes NUL (the rest of each
// text field is left as it was), LastCallDate becomes "00/00/00", the numbers their defaults.
void ClearEntry(DirectoryEntry& entry);

// "00/00/00": no call recorded.
constexpr const char* kNoCallDate = "00/00/00";

}  // namespace dirfile
