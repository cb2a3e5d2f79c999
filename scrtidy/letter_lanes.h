#pragma once
// Eight bytes held in one number (byte_blocks.h) tested all at once: each test gives 0x80 in
// the bytes that pass and 0 in the others. Letters are A to Z and a to z, digits 0 to 9.

#include <cstddef>
#include <cstdint>

namespace scrtidy {

using Lanes = std::uint64_t;

constexpr Lanes EachByte(std::uint8_t byte) {
    return 0x0101010101010101ULL * byte;
}

constexpr Lanes kHighBits = EachByte(0x80);
// The bit that tells a small letter from a capital.
constexpr unsigned kCaseShift = 2;  // 0x80 >> 2 == 0x20

// 0x80 in the bytes from `low` to `high` (both below 128).
constexpr Lanes InRange(Lanes bytes, std::uint8_t low, std::uint8_t high) {
    const Lanes seven = bytes & ~kHighBits;
    const Lanes atLeastLow = seven + EachByte(static_cast<std::uint8_t>(0x80 - low));
    const Lanes aboveHigh = seven + EachByte(static_cast<std::uint8_t>(0x7F - high));
    return atLeastLow & ~aboveHigh & ~bytes & kHighBits;
}

// 0x80 in the bytes equal to `byte`.
constexpr Lanes Equal(Lanes bytes, std::uint8_t byte) {
    const Lanes zero = bytes ^ EachByte(byte);
    return ~(((zero & ~kHighBits) + ~kHighBits) | zero) & kHighBits;
}

constexpr Lanes Letters(Lanes bytes) {
    return InRange(bytes | EachByte(0x20), 'a', 'z');
}

constexpr Lanes Digits(Lanes bytes) {
    return InRange(bytes, '0', '9');
}

// All bits of the first `count` bytes (count from 0 to 8).
constexpr Lanes FirstBytes(std::size_t count) {
    return count >= 8 ? ~Lanes{0} : (Lanes{1} << (8 * count)) - 1;
}

constexpr Lanes ToUpper(Lanes bytes, Lanes letters) {
    return bytes & ~(letters >> kCaseShift);
}

constexpr Lanes ToLower(Lanes bytes, Lanes letters) {
    return bytes | (letters >> kCaseShift);
}

// All eight bytes with their letters in capitals.
constexpr Lanes Capitals(Lanes bytes) {
    return ToUpper(bytes, Letters(bytes));
}

}  // namespace scrtidy
