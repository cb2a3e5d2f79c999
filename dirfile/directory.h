#pragma once
// The whole version-2 dialing directory: ten dialing codes and 200 entries, 23050 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dirfile/bytes.h"
#include "dirfile/entry.h"

namespace dirfile {

constexpr std::size_t kDialingCodeCount = 10;
constexpr std::size_t kDialingCodeSize = 25;
constexpr std::size_t kHeaderSize = kDialingCodeCount * kDialingCodeSize;  // 250
constexpr std::size_t kEntryCount = 200;
constexpr std::size_t kDirectorySize = kHeaderSize + kEntryCount * kEntrySize;  // 23050
constexpr std::size_t kDirectoryV1Size = kHeaderSize + kEntryCount * 74;        // 15050

using DialingCode = TextField<kDialingCodeSize>;

// Ten dialing codes, shown with the labels A to J in file order. Both versions share them.
struct DialingCodes {
    std::array<DialingCode, kDialingCodeCount> codes{};

    void Decode(const std::uint8_t* at);
    void Encode(std::uint8_t* at) const;
    friend bool operator==(const DialingCodes&, const DialingCodes&) = default;
};

struct DialingDirectory {
    DialingCodes codes;
    std::array<DirectoryEntry, kEntryCount> entries{};
};

// File offset of entry n (from 0) in a version-2 file.
constexpr std::uint64_t EntryOffset(std::size_t n) {
    return kHeaderSize + kEntrySize * n;
}

// Decodes kDirectorySize bytes.
DialingDirectory DecodeDirectory(std::string_view bytes);
std::string EncodeDirectory(const DialingDirectory& directory);

}  // namespace dirfile
