#include "ziptools/local_header.h"

namespace ziptools {
namespace {

std::uint16_t Word(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Long(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(Word(bytes)) | static_cast<std::uint32_t>(Word(bytes + 2))
                                                         << 16;
}

}  // namespace

LocalHeader DecodeLocalHeader(const unsigned char (&bytes)[kLocalHeaderSize]) {
    LocalHeader header;
    header.signature = Long(bytes + 0);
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
    return static_cast<std::uint32_t>(header.compressedSize);
}

}  // namespace ziptools
