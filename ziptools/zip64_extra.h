#pragma once
// The zip64 extended-information extra field (header ID 0x0001): the 64-bit values of the
// sizes and offset whose 32-bit fields in the header hold kZip64Marker.

#include <cstdint>
#include <string_view>

namespace ziptools {

struct EntrySizes {
    std::uint64_t uncompressed = 0;
    std::uint64_t compressed = 0;
    std::uint64_t offset = 0;  // of the local header; the central header's field
};

// `sizes` holds a header's 32-bit fields. Each that is kZip64Marker is replaced by the next
// 64-bit value of the zip64 field in `extra` (in the order uncompressed size, compressed size,
// offset), as far as the field holds values; the others keep their 32-bit values. False when
// `extra` holds no zip64 field.
bool ApplyZip64Extra(std::string_view extra, EntrySizes& sizes);

}  // namespace ziptools
