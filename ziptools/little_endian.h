/*
 * Builds 32- and 64-bit values from two of the next smaller width, and 16-bit ones from single
 * bytes, so host byte order and alignment do not matter.
 */
#pragma once
// Little-endian numbers as ZIP records hold them.

#include <cstdint>

namespace ziptools {

inline std::uint16_t Word(const unsigned char* bytes) {
    // Bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t Long(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(Word(bytes)) | static_cast<std::uint32_t>(Word(bytes + 2))
                                                         << 16;
}

inline std::uint64_t Quad(const unsigned char* bytes) {
    return static_cast<std::uint64_t>(Long(bytes)) | static_cast<std::uint64_t>(Long(bytes + 4))
                                                         << 32;
}

}  // namespace ziptools
