/*
 * Picks the fields of a local header out of its raw bytes by fixed offset and tells from them how
 * much data follows. The count means something only when SizesElsewhere is false.
 */
#include "ziptools/local_header.h"

#include "ziptools/little_endian.h"

namespace ziptools {

LocalHeader DecodeLocalHeader(const unsigned char (&bytes)[kLocalHeaderSize]) {
    // Bytes 4 to 5 and 14 to 17 are passed over; no field holds them.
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

std::uint64_t DataLength(const LocalHeader& header) {
    // Going through 32 unsigned bits stops sign extension: a stored -1 gives 4294967295.
    return static_cast<std::uint32_t>(header.compressedSize);
}

bool SizesElsewhere(const LocalHeader& header) {
    return (header.flags & kDataDescriptorFlag) != 0 ||
           static_cast<std::uint32_t>(header.compressedSize) == kZip64Marker ||
           static_cast<std::uint32_t>(header.uncompressedSize) == kZip64Marker;
}

}  // namespace ziptools
