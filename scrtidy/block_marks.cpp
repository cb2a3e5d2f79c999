/*
 * Turns script bytes into six 64-bit masks a block, bit i standing for byte i. Three ways do this,
 * taking 1, 16 or 32 bytes at a time, and they must give equal marks. kMarkBlocks holds the way
 * chosen at start, and MarkBlocksWays lists those the processor can run. The plain way takes its
 * classes from characters.h, but the vector ways spell them out again, so a change to the
 * separators or starters has to be made there, in MarkSse2 and in the half-byte tables alike.
 */
#include "scrtidy/block_marks.h"

#include "platform/cpu/features.h"
#include "scrtidy/characters.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace scrtidy {
namespace {

void MarkPlainly(const char* bytes, std::size_t blocks, BlockMarks* marks) {
    for (std::size_t block = 0; block < blocks; ++block, bytes += 64) {
        BlockMarks& mark = marks[block];
        // The masks are built up with |=, so whatever the caller's array held before has to be
        // cleared.
        mark = {};
        for (unsigned i = 0; i < 64; ++i) {
            const char c = bytes[i];
            const std::uint64_t bit = std::uint64_t{1} << i;
            mark.ends |= c == '\r' || c == '\n' ? bit : 0;
            mark.blanks |= c == ' ' ? bit : 0;
            mark.semicolons |= c == ';' ? bit : 0;
            mark.quotes |= c == '"' ? bit : 0;
            mark.separators |= Is(c, kSeparator) ? bit : 0;
            mark.starters |= Is(c, kWordStarter | kNumberStarter) ? bit : 0;
        }
    }
}

#if defined(__x86_64__)
__m128i Same(__m128i bytes, char c) {
    return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
}

// The bytes from `low` to `high`, both below 128.
__m128i InRange(__m128i bytes, char low, char high) {
    // Moves `low` to -128, the least signed byte, so that one signed comparison checks both
    // limits. For '0' to '9' 0x50 is added: '0' becomes -128 and '9' -119, both under the limit of
    // -118, while '/' wraps to 127 and fails.
    const __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - low)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-128 + high - low + 1)));
}

std::uint64_t Bits(__m128i marks) {
    return static_cast<unsigned>(_mm_movemask_epi8(marks));
}

// The separators are ( ) * + , - and : ; < = > ? in two runs, and blank " ' / \ _ one by one.
void MarkSse2(const char* bytes, std::size_t blocks, BlockMarks* marks) {
    for (std::size_t block = 0; block < blocks; ++block) {
        BlockMarks mark;
        for (unsigned at = 0; at < 64; at += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
            const __m128i quotes = Same(v, '"');
            const __m128i blanks = Same(v, ' ');
            const __m128i both = _mm_or_si128(quotes, Same(v, '\''));
            const __m128i runs = _mm_or_si128(InRange(v, '(', '-'), InRange(v, ':', '?'));
            const __m128i singles = _mm_or_si128(_mm_or_si128(blanks, Same(v, '/')),
                                                 _mm_or_si128(Same(v, '\\'), Same(v, '_')));
            // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61, while
            // '@' becomes 0x60 and stays outside the range.
            const __m128i letters = InRange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
            const __m128i signs = _mm_or_si128(_mm_or_si128(Same(v, '$'), Same(v, '&')),
                                               _mm_or_si128(Same(v, '.'), InRange(v, '0', '9')));
            mark.ends |= Bits(_mm_or_si128(Same(v, '\r'), Same(v, '\n'))) << at;
            mark.blanks |= Bits(blanks) << at;
            mark.semicolons |= Bits(Same(v, ';')) << at;
            mark.quotes |= Bits(quotes) << at;
            mark.separators |= Bits(_mm_or_si128(_mm_or_si128(runs, singles), both)) << at;
            mark.starters |= Bits(_mm_or_si128(_mm_or_si128(letters, signs), both)) << at;
        }
        marks[block] = mark;
        bytes += 64;
    }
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

[[gnu::target("avx2")]] __m256i Each(char c) {
    return _mm256_set1_epi8(c);
}

// The cast to 32 bits must come before the widening: a match in byte 31 makes the int negative,
// and its sign would fill bits 32 to 63.
[[gnu::target("avx2")]] std::uint64_t Where(__m256i matches) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(matches));
}

// The places whose classes hold any of `parts`.
[[gnu::target("avx2")]] std::uint64_t WithAny(__m256i classes, char parts) {
    // One bit of `parts` is enough, so the bytes with none are found and the answer is inverted,
    // still 32 bits wide to keep the upper half zero.
    const __m256i none =
        _mm256_cmpeq_epi8(_mm256_and_si256(classes, Each(parts)), _mm256_setzero_si256());
    return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(none));
}

// Compiled for AVX2 whatever the rest of the program is built for, so it may be called only where
// cpu::HasAvx2() holds.
[[gnu::target("avx2")]] void MarkAvx2(const char* bytes, std::size_t blocks, BlockMarks* marks) {
    const __m256i lowHalves = _mm256_load_si256(reinterpret_cast<const __m256i*>(kLowHalves));
    const __m256i highHalves = _mm256_load_si256(reinterpret_cast<const __m256i*>(kHighHalves));
    for (std::size_t block = 0; block < blocks; ++block) {
        BlockMarks mark;
        for (unsigned at = 0; at < 64; at += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at));
            const __m256i low = _mm256_and_si256(v, Each(0x0F));
            // The shift works on 16-bit units and brings in bits of the neighbouring byte, which
            // the mask removes; an index with its top bit set would make the shuffle give 0.
            const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), Each(0x0F));
            // For '"' (0x22) the entries 0xF9 and 0x89 leave 0x89: separator, starter and quote.
            // For ';' (0x3B) 0x23 and 0x12 leave 0x02, a separator alone. Bytes from 0x80 up meet
            // a zero high entry and get no class.
            const __m256i classes = _mm256_and_si256(_mm256_shuffle_epi8(lowHalves, low),
                                                     _mm256_shuffle_epi8(highHalves, high));
            mark.ends |= Where(_mm256_or_si256(_mm256_cmpeq_epi8(v, Each('\r')),
                                               _mm256_cmpeq_epi8(v, Each('\n'))))
                         << at;
            mark.blanks |= Where(_mm256_cmpeq_epi8(v, Each(' '))) << at;
            mark.semicolons |= Where(_mm256_cmpeq_epi8(v, Each(';'))) << at;
            mark.quotes |= WithAny(classes, static_cast<char>(kQuotePart)) << at;
            mark.separators |= WithAny(classes, kSeparatorParts) << at;
            mark.starters |= WithAny(classes, kStarterParts) << at;
        }
        marks[block] = mark;
        bytes += 64;
    }
}
#endif

MarkBlocksWay FastestWay() {
#if defined(__x86_64__)
    return cpu::HasAvx2() ? MarkAvx2 : MarkSse2;
#else
    return MarkPlainly;
#endif
}

}  // namespace

// Set while the program starts, so an initialiser in another source file must not count on it
// being filled in yet.
const MarkBlocksWay kMarkBlocks = FastestWay();

// The order must end with the way that FastestWay picks, which is kMarkBlocks.
std::vector<MarkBlocksWay> MarkBlocksWays() {
    std::vector<MarkBlocksWay> ways = {MarkPlainly};
#if defined(__x86_64__)
    ways.push_back(MarkSse2);
    if (cpu::HasAvx2()) {
        ways.push_back(MarkAvx2);
    }
#endif
    return ways;
}

}  // namespace scrtidy
