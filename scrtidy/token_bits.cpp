#include "scrtidy/token_bits.h"

#include <algorithm>

#include "scrtidy/characters.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace scrtidy {
namespace {

MarkedRun MarkPlainly(const char* text, std::size_t count) {
    MarkedRun marks;
    for (std::size_t i = 0; i < count; ++i) {
        marks.separators |= std::uint64_t{Is(text[i], kSeparator)} << i;
        marks.starters |= std::uint64_t{Is(text[i], kWordStarter | kNumberStarter)} << i;
        marks.quotes |= std::uint64_t{text[i] == '"'} << i;
    }
    return marks;
}

#if defined(__x86_64__)
__m128i Same(__m128i bytes, char c) {
    return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
}

// The bytes from `low` to `high`, both below 128.
__m128i InRange(__m128i bytes, char low, char high) {
    const __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - low)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-128 + high - low + 1)));
}

std::uint64_t Bits(__m128i marks) {
    return static_cast<unsigned>(_mm_movemask_epi8(marks));
}

// The separators are ( ) * + , - and : ; < = > ? in two runs, and blank " ' / \ _ one by one.
MarkedRun MarkSse2(const char* text, std::size_t count) {
    MarkedRun marks;
    for (std::size_t at = 0; at < count; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i quotes = Same(bytes, '"');
        const __m128i both = _mm_or_si128(quotes, Same(bytes, '\''));
        const __m128i runs = _mm_or_si128(InRange(bytes, '(', '-'), InRange(bytes, ':', '?'));
        const __m128i singles = _mm_or_si128(_mm_or_si128(Same(bytes, ' '), Same(bytes, '/')),
                                             _mm_or_si128(Same(bytes, '\\'), Same(bytes, '_')));
        const __m128i letters = InRange(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 'z');
        const __m128i signs =
            _mm_or_si128(_mm_or_si128(Same(bytes, '$'), Same(bytes, '&')),
                         _mm_or_si128(Same(bytes, '.'), InRange(bytes, '0', '9')));
        marks.separators |= Bits(_mm_or_si128(_mm_or_si128(runs, singles), both)) << at;
        marks.starters |= Bits(_mm_or_si128(_mm_or_si128(letters, signs), both)) << at;
        marks.quotes |= Bits(quotes) << at;
    }
    return marks;
}

// Each character's classes as the classes of its low half-byte that its high half-byte also
// has. Each class is split into parts that are each some low halves under some high halves:
//   separators  0x01: 20 22 27-2D 2F   0x02: 3A-3F   0x04: 5C 5F
//   starters    0x08: 22 24 26 27 2E   0x10: 30-39   0x20: 41-4F 61-6F   0x40: 50-5A 70-7A
//   quote       0x80: 22
constexpr std::uint8_t kSeparatorParts = 0x07;
constexpr std::uint8_t kStarterParts = 0x78;
constexpr std::uint8_t kQuotePart = 0x80;

// Each table twice over, for the two halves of a 32-byte block.
alignas(32) constexpr std::uint8_t kLowHalves[32] = {
    0x51, 0x70, 0xF9, 0x70, 0x78, 0x70, 0x78, 0x79, 0x71, 0x71, 0x63, 0x23, 0x27, 0x23, 0x2A, 0x27,
    0x51, 0x70, 0xF9, 0x70, 0x78, 0x70, 0x78, 0x79, 0x71, 0x71, 0x63, 0x23, 0x27, 0x23, 0x2A, 0x27};
alignas(32) constexpr std::uint8_t kHighHalves[32] = {
    0, 0, 0x89, 0x12, 0x20, 0x44, 0x20, 0x40, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0x89, 0x12, 0x20, 0x44, 0x20, 0x40, 0, 0, 0, 0, 0, 0, 0, 0};
alignas(32) constexpr std::uint8_t kHalf[32] = {
    0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F,
    0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F};

[[gnu::target("avx2")]] __m256i Table(const std::uint8_t* table) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(table));
}

// The places whose classes hold none of `parts`, one bit each.
[[gnu::target("avx2")]] std::uint64_t Without(__m256i classes, std::uint8_t parts) {
    const __m256i none =
        _mm256_cmpeq_epi8(_mm256_and_si256(classes, _mm256_set1_epi8(static_cast<char>(parts))),
                          _mm256_setzero_si256());
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(none));
}

[[gnu::target("avx2")]] MarkedRun MarkAvx2(const char* text, std::size_t count) {
    MarkedRun marks;
    for (std::size_t at = 0; at < count; at += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at));
        const __m256i low = _mm256_and_si256(bytes, Table(kHalf));
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), Table(kHalf));
        const __m256i classes = _mm256_and_si256(_mm256_shuffle_epi8(Table(kLowHalves), low),
                                                 _mm256_shuffle_epi8(Table(kHighHalves), high));
        marks.separators |= Without(classes, kSeparatorParts) << at;
        marks.starters |= Without(classes, kStarterParts) << at;
        marks.quotes |= Without(classes, kQuotePart) << at;
    }
    // Marked by what they are not.
    marks.separators = ~marks.separators;
    marks.starters = ~marks.starters;
    marks.quotes = ~marks.quotes;
    return marks;
}
#endif

MarkWay FastestWay() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? MarkAvx2 : MarkSse2;
#else
    return MarkPlainly;
#endif
}

}  // namespace

const MarkWay kFastestMarkWay = FastestWay();

std::vector<MarkWay> MarkWays() {
    std::vector<MarkWay> ways = {MarkPlainly};
#if defined(__x86_64__)
    ways.push_back(MarkSse2);
    if (__builtin_cpu_supports("avx2")) {
        ways.push_back(MarkAvx2);
    }
#endif
    return ways;
}

void MarkTokensWith(MarkWay way, const char* text, std::size_t length, TokenBits& bits) {
    const std::size_t last = length / 64;
    for (std::size_t word = 0; word <= last; ++word) {
        const std::size_t begin = word * 64;
        const MarkedRun marks = begin < length
                                    ? way(text + begin, std::min<std::size_t>(length - begin, 64))
                                    : MarkedRun{};
        // What was read beyond the text goes; the end is marked.
        const std::uint64_t end = word == last ? std::uint64_t{1} << (length % 64) : 0;
        const std::uint64_t kept = word == last ? end - 1 : ~std::uint64_t{0};
        bits.separators[word] = (marks.separators & kept) | end;
        bits.starters[word] = (marks.starters & kept) | end;
        bits.quotes[word] = (marks.quotes & kept) | end;
    }
}

}  // namespace scrtidy
