#pragma once
// Texts looked at up to 64 bytes at a time. A block is read whole even where the text ends
// inside it, so every buffer that holds a line keeps kBlockSlack bytes after it that may be read
// (and, in the output, written over): the line reader's buffer, the output buffer and the
// formatter's own.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace scrtidy {

constexpr std::size_t kBlockSlack = 64;

// Bit i is set where bytes[i] equals `c`, for i from 0 to 15.
inline unsigned Matches(const char* bytes, char c) {
#ifdef __SSE2__
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
#else
    unsigned bits = 0;
    for (unsigned i = 0; i < 16; ++i) {
        bits |= static_cast<unsigned>(bytes[i] == c) << i;
    }
    return bits;
#endif
}

// The bits of the first `count` bytes of a block (count from 0 to 16).
inline unsigned FirstBits(std::size_t count) {
    return (1u << count) - 1;
}

// The place of the first carriage return or line feed among the `size` bytes at `bytes`, or
// `size` when there is none.
inline std::size_t FindLineEnd(const char* bytes, std::size_t size) {
    for (std::size_t at = 0; at < size; at += 16) {
        const unsigned ends = Matches(bytes + at, '\r') | Matches(bytes + at, '\n');
        if (ends != 0) {
            return std::min(at + static_cast<std::size_t>(std::countr_zero(ends)), size);
        }
    }
    return size;
}

// Copies `count` bytes in blocks of 16: up to 15 bytes more are read and written.
inline void CopyBlocks(char* to, const char* from, std::size_t count) {
    for (std::size_t at = 0; at < count; at += 16) {
        std::memcpy(to + at, from + at, 16);
    }
}

// Writes `count` blanks in blocks of 16: up to 15 bytes more are written.
inline void FillBlanks(char* to, std::size_t count) {
    for (std::size_t at = 0; at < count; at += 16) {
        std::memset(to + at, ' ', 16);
    }
}

// Eight bytes as one number, the first byte lowest; and back.
inline std::uint64_t Load8(const char* bytes) {
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big) {
        value = __builtin_bswap64(value);
    }
    return value;
}

inline void Store8(char* bytes, std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::big) {
        value = __builtin_bswap64(value);
    }
    std::memcpy(bytes, &value, sizeof value);
}

}  // namespace scrtidy
