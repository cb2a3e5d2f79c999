#pragma once
// The 30-byte local file header of a ZIP entry, as the reader uses it. Numbers are
// little-endian; the sizes are signed 32-bit as stored.

#include <cstddef>
#include <cstdint>

#include "ziptools/little_endian.h"

namespace ziptools {

constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;    // "PK\3\4"
constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50;  // "PK\1\2"
constexpr std::uint32_t kDescriptorSignature = 0x08074B50;     // "PK\7\8"
// General purpose flag: the sizes follow the data, in a data descriptor.
constexpr std::uint16_t kDataDescriptorFlag = 0x0008;
// A 32-bit size or offset of this value stands for a 64-bit one in the zip64 extra field.
constexpr std::uint32_t kZip64Marker = 0xFFFFFFFF;

struct LocalHeader {
    std::uint32_t signature = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0;  // DOS packed time
    std::uint16_t date = 0;  // DOS packed date
    std::int32_t compressedSize = 0;
    std::int32_t uncompressedSize = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;
};

// These are inline: the walk takes them once for every entry.
inline LocalHeader DecodeLocalHeader(const unsigned char* bytes) {
    LocalHeader header;
    header.signature = Long(bytes + 0);
    header.flags = Word(bytes + 6);
    header.method = Word(bytes + 8);
    header.time = Word(bytes + 10);
    header.date = Word(bytes + 12);
    header.compressedSize = static_cast<std::int32_t>(Long(bytes + 18));
    header.uncompressedSize = static_cast<std::int32_t>(Long(bytes + 22));
    header.nameLength = Word(bytes + 26);
    header.extraLength = Word(bytes + 28);
    return header;
}

// The number of data bytes that follow the name and extra field: the stored compressed size
// read as the unsigned 32-bit count it is in the file.
inline std::uint64_t DataLength(const LocalHeader& header) {
    return static_cast<std::uint32_t>(header.compressedSize);
}

// True when the sizes follow the data (data descriptor) or stand in the zip64 extra field:
// the header alone then does not tell where the entry ends.
inline bool SizesElsewhere(const LocalHeader& header) {
    return (header.flags & kDataDescriptorFlag) != 0 ||
           static_cast<std::uint32_t>(header.compressedSize) == kZip64Marker ||
           static_cast<std::uint32_t>(header.uncompressedSize) == kZip64Marker;
}

}  // namespace ziptools
