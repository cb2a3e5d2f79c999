#include "logtot/stop_bits.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace logtot {
namespace {

void MarkStopsPlainly(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < kStopBlock; ++i) {
            word |= static_cast<std::uint64_t>(MayStop(bytes[i])) << i;
        }
        marks[k] = word;
    }
}

#if defined(__x86_64__)
std::uint64_t Marks16(const char* bytes) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i low = _mm_cmplt_epi8(block, _mm_set1_epi8(14));
    const __m128i marks = _mm_or_si128(low, _mm_cmpeq_epi8(block, _mm_set1_epi8(',')));
    return static_cast<unsigned>(_mm_movemask_epi8(marks));
}

void MarkStopsSse2(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        marks[k] = Marks16(bytes) | Marks16(bytes + 16) << 16 | Marks16(bytes + 32) << 32 |
                   Marks16(bytes + 48) << 48;
    }
}

[[gnu::target("avx2")]] std::uint64_t Marks32(const char* bytes) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const __m256i low = _mm256_cmpgt_epi8(_mm256_set1_epi8(14), block);
    const __m256i marks = _mm256_or_si256(low, _mm256_cmpeq_epi8(block, _mm256_set1_epi8(',')));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(marks));
}

[[gnu::target("avx2")]] void MarkStopsAvx2(const char* bytes, std::size_t blocks,
                                           std::uint64_t* marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        marks[k] = Marks32(bytes) | Marks32(bytes + 32) << 32;
    }
}
#endif

MarkStopsWay FastestWay() {
#if defined(__x86_64__)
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
#endif
    return ways;
}

}  // namespace logtot
