#pragma once
// The bytes that end or interrupt a plain item of the call log: comma, CR, LF and NUL, looked
// for 64 at a time.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace logtot {

constexpr std::size_t kStopBlock = 64;

constexpr bool IsStop(char c) {
    return c == ',' || c == '\r' || c == '\n' || c == '\0';
}

#if defined(__SSE2__)
// Bit i is set when bytes[i] may be a stop byte: a comma or a byte from 0 to 13, so that the
// few other control bytes among them must be tried with IsStop. All 64 bytes must be readable.
// The log pass spends most of its time here.
inline std::uint64_t StopBitsOf16(const char* bytes) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(13)), block);
    const __m128i stops = _mm_or_si128(low, _mm_cmpeq_epi8(block, _mm_set1_epi8(',')));
    return static_cast<unsigned>(_mm_movemask_epi8(stops));
}

inline std::uint64_t StopBits(const char* bytes) {
    return StopBitsOf16(bytes) | StopBitsOf16(bytes + 16) << 16 | StopBitsOf16(bytes + 32) << 32 |
           StopBitsOf16(bytes + 48) << 48;
}
#else
inline std::uint64_t StopBits(const char* bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kStopBlock; ++i) {
        bits |= static_cast<std::uint64_t>(IsStop(bytes[i])) << i;
    }
    return bits;
}
#endif

}  // namespace logtot
