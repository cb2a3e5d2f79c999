#include "logtot/stop_bits.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace logtot {
namespace {

void MarkStopsPlainly(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < kStopBlock; ++i) {
            word |= static_cast<std::uint64_t>(IsStop(bytes[i])) << i;
        }
        marks[k] = word;
    }
}

#if defined(__x86_64__)
// The four stop bytes have four different low halves: a byte is one of them when it equals the
// entry of this table that its low half picks. Every other entry is 0, which no byte with that
// low half equals; a byte from 128 on picks 0 and so is never marked. The table is repeated
// for each 16 bytes of the widest register.
alignas(64) constexpr std::array<char, 64> kStopOfLowHalf = [] {
    std::array<char, 64> table{};
    for (std::size_t row = 0; row < table.size(); row += 16) {
        for (const char stop : {',', '\r', '\n'}) {
            table[row + (stop & 15)] = stop;
        }
    }
    return table;
}();

std::uint64_t Marks16(const char* bytes) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(',')),
                                                    _mm_cmpeq_epi8(block, _mm_set1_epi8('\r'))),
                                       _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                                    _mm_cmpeq_epi8(block, _mm_setzero_si128())));
    return static_cast<unsigned>(_mm_movemask_epi8(marks));
}

void MarkStopsSse2(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        marks[k] = Marks16(bytes) | Marks16(bytes + 16) << 16 | Marks16(bytes + 32) << 32 |
                   Marks16(bytes + 48) << 48;
    }
}

[[gnu::target("avx2")]] std::uint64_t Marks32(const char* bytes, __m256i table) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const __m256i marks = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, block), block);
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(marks));
}

[[gnu::target("avx2")]] void MarkStopsAvx2(const char* bytes, std::size_t blocks,
                                           std::uint64_t* marks) {
    const __m256i table =
        _mm256_load_si256(reinterpret_cast<const __m256i*>(kStopOfLowHalf.data()));
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        marks[k] = Marks32(bytes, table) | Marks32(bytes + 32, table) << 32;
    }
}

[[gnu::target("avx512f,avx512bw")]] void MarkStopsAvx512(const char* bytes, std::size_t blocks,
                                                         std::uint64_t* marks) {
    const __m512i table = _mm512_load_si512(kStopOfLowHalf.data());
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        const __m512i block = _mm512_loadu_si512(bytes);
        marks[k] = _mm512_cmpeq_epi8_mask(_mm512_shuffle_epi8(table, block), block);
    }
}

bool HasAvx512() {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
}
#endif

MarkStopsWay FastestWay() {
#if defined(__x86_64__)
    if (HasAvx512()) {
        return MarkStopsAvx512;
    }
    return __builtin_cpu_supports("avx2") ? MarkStopsAvx2 : MarkStopsSse2;
#else
    return MarkStopsPlainly;
#endif
}

}  // namespace

void MarkStops(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    static const MarkStopsWay fastest = FastestWay();
    fastest(bytes, blocks, marks);
}

std::vector<MarkStopsWay> MarkStopsWays() {
    std::vector<MarkStopsWay> ways = {MarkStopsPlainly};
#if defined(__x86_64__)
    ways.push_back(MarkStopsSse2);
    if (__builtin_cpu_supports("avx2")) {
        ways.push_back(MarkStopsAvx2);
    }
    if (HasAvx512()) {
        ways.push_back(MarkStopsAvx512);
    }
#endif
    return ways;
}

}  // namespace logtot
