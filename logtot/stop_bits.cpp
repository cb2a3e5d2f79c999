/*
 * Marks bytes of the log in words of 64 bits, one bit for each byte, and then skims stretches of
 * items by those words alone. MarkForSkim notes the stops, the slow bytes and the places from
 * which the month stands at its column; SkimWords combines the three, so the marks for its stretch
 * must have been made before. The marking is written plainly and for SSE2, AVX2 and AVX-512, all
 * with the same bit layout. The public functions go through one set of functions, chosen for the
 * processor at the first call.
 */
#include "logtot/stop_bits.h"

#include <array>

#include "platform/cpu/features.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace logtot {
namespace {

// Slow bytes matter to the skim only at the start of an item or at a stop; a blank inside a name
// does not bar anything.
bool IsSlow(char c) {
    return c == ' ' || c == '"' || c == '\0';
}

// Looks 44 and 45 bytes ahead of `at`, so marking for the skim needs 45 readable bytes after the
// last block. The wider ways read just as far: their last load also ends at byte 63 + 45 of the
// block.
bool HoldsMonth(const char* at, const SelectedMonth& month) {
    return at[kMonthColumn] == month.month[0] && at[kMonthColumn + 1] == month.month[1];
}

void MarkStopsPlainly(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < kStopBlock; ++i) {
            // Byte i of the block becomes bit i of the word, so a lower bit is an earlier byte.
            word |= static_cast<std::uint64_t>(IsStop(bytes[i])) << i;
        }
        marks[k] = word;
    }
}

void MarkForSkimPlainly(const char* bytes, std::size_t blocks, const SelectedMonth& month,
                        SkimMarks marks) {
    MarkStopsPlainly(bytes, blocks, marks.stops);
    // MarkStopsPlainly moved only its own copy of `bytes`, so this loop starts at the first block
    // again.
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        std::uint64_t slow = 0;
        std::uint64_t holds = 0;
        for (std::size_t i = 0; i < kStopBlock; ++i) {
            slow |= static_cast<std::uint64_t>(IsSlow(bytes[i])) << i;
            holds |= static_cast<std::uint64_t>(HoldsMonth(bytes + i, month)) << i;
        }
        marks.slow[k] = slow;
        marks.month[k] = holds;
    }
}

// The marks of a word moved up by one place, the last mark of the word before coming in at the
// bottom: one instruction where the processor has a double shift.
std::uint64_t ShiftedIn(std::uint64_t word, std::uint64_t before) {
#if defined(__SIZEOF_INT128__)
    // With `word` in the upper half and `before` in the lower, a shift down by 63 leaves bit 63 of
    // `before` as bit 0 of the result.
    const unsigned __int128 both = static_cast<unsigned __int128>(word) << kStopBlock | before;
    return static_cast<std::uint64_t>(both >> (kStopBlock - 1));
#else
    return word << 1 | before >> (kStopBlock - 1);
#endif
}

// Skims the bytes from `from` through `to`, both included, taking an item to start at `from` and
// after each stop. It is forced inline so that one body serves both the plain caller and the one
// built for popcnt and bmi. `held` needs room for one entry for each word touched, as a word is
// stored at most once.
[[gnu::always_inline]] inline Skimmed SkimWordsHere(const SkimMarks& marks, std::size_t from,
                                                    std::size_t to, HeldWord* held) {
    Skimmed found{false, 0};
    std::uint64_t barred = 0;
    std::uint64_t before = 0;  // the stops of the word before
    auto word = [&](std::size_t k, std::uint64_t keep, std::uint64_t first) {
        const std::uint64_t stops = marks.stops[k];
        const std::uint64_t here = stops & keep;
        // `keep` is applied after the shift, so a stop outside the stretch cannot start an item
        // before `from`, nor one at `to` start an item after it. `first` adds the start at `from`,
        // which has no stop inside the stretch before it.
        const std::uint64_t starts = (ShiftedIn(stops, before) & keep) | first;
        // Kept without the mask, since the next word needs only its top bit: a stop at byte 63
        // starts an item at byte 64.
        before = stops;
        // A blank or a quote counts only where an item starts; a NUL is a stop as well, so it bars
        // the stretch wherever it stands.
        barred |= (starts | here) & marks.slow[k];
        // Only the month is compared here, not the year, so a held start is a candidate and not
        // yet a match.
        if (const std::uint64_t month = starts & marks.month[k]) {
            held[found.held++] = {k, month};
        }
        found.stops += static_cast<unsigned>(std::popcount(here));
    };
    const std::size_t firstWord = from / kStopBlock;
    const std::size_t lastWord = to / kStopBlock;
    // Both masks include their own end: from = 70 keeps bits 6 to 63 of word 1, and to = 130 keeps
    // bits 0 to 2 of word 2. The shifts stay within 0 to 63, as a shift by 64 would be undefined.
    const std::uint64_t fromOn = ~std::uint64_t{0} << from % kStopBlock;
    const std::uint64_t upTo = ~std::uint64_t{0} >> (kStopBlock - 1 - to % kStopBlock);
    const std::uint64_t first = std::uint64_t{1} << from % kStopBlock;
    // Within a single word both masks apply at once; two calls would count its stops twice.
    if (firstWord == lastWord) {
        word(firstWord, fromOn & upTo, first);
    } else {
        word(firstWord, fromOn, first);
        for (std::size_t k = firstWord + 1; k < lastWord; ++k) {
            word(k, ~std::uint64_t{0}, 0);
        }
        word(lastWord, upTo, 0);
    }
    found.barred = barred != 0;
    return found;
}

Skimmed SkimWordsPlainly(const SkimMarks& marks, std::size_t from, std::size_t to, HeldWord* held) {
    return SkimWordsHere(marks, from, to, held);
}

#if defined(__x86_64__)
// Reached only through WordsWay, which asks the processor first.
[[gnu::target("popcnt,bmi")]] Skimmed SkimWordsBmi(const SkimMarks& marks, std::size_t from,
                                                   std::size_t to, HeldWord* held) {
    return SkimWordsHere(marks, from, to, held);
}

// The four stop bytes have four different low halves: a byte is one of them when it equals the
// entry of this table that its low half picks. Every other entry is 0, which no byte with that
// low half equals; a byte from 128 on picks 0 and so is never marked. The table is repeated
// for each 16 bytes of the widest register.
alignas(64) constexpr std::array<char, 64> kStopOfLowHalf = [] {
    std::array<char, 64> table{};
    for (std::size_t row = 0; row < table.size(); row += 16) {
        for (const char stop : {',', '\r', '\n'}) {
            // The comma (0x2C) goes to entry 12, the carriage return to 13 and the line feed to
            // 10. NUL needs no entry of its own: it picks entry 0, which is 0 already and so
            // equals it.
            table[row + (stop & 15)] = stop;
        }
    }
    return table;
}();

__m128i Load16(const char* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

std::uint64_t Mask16(__m128i marks) {
    return static_cast<unsigned>(_mm_movemask_epi8(marks));
}

__m128i Equal16(const char* bytes, char c) {
    return _mm_cmpeq_epi8(Load16(bytes), _mm_set1_epi8(c));
}

std::uint64_t Stops16(const char* bytes) {
    return Mask16(_mm_or_si128(_mm_or_si128(Equal16(bytes, ','), Equal16(bytes, '\r')),
                               _mm_or_si128(Equal16(bytes, '\n'), Equal16(bytes, '\0'))));
}

std::uint64_t Slow16(const char* bytes) {
    return Mask16(
        _mm_or_si128(_mm_or_si128(Equal16(bytes, ' '), Equal16(bytes, '"')), Equal16(bytes, '\0')));
}

std::uint64_t Month16(const char* bytes, const SelectedMonth& month) {
    const char* at = bytes + kMonthColumn;
    // The second load starts one byte later, so bit i is set only if both digits match for an item
    // starting at byte i.
    return Mask16(_mm_and_si128(Equal16(at, month.month[0]), Equal16(at + 1, month.month[1])));
}

template <typename Part>
std::uint64_t Block16(const char* bytes, Part part) {
    // `part` must return 64 bits, or the shifts by 32 and 48 would lose its marks.
    return part(bytes) | part(bytes + 16) << 16 | part(bytes + 32) << 32 | part(bytes + 48) << 48;
}

void MarkStopsSse2(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        marks[k] = Block16(bytes, Stops16);
    }
}

void MarkForSkimSse2(const char* bytes, std::size_t blocks, const SelectedMonth& month,
                     SkimMarks marks) {
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        marks.stops[k] = Block16(bytes, Stops16);
        marks.slow[k] = Block16(bytes, Slow16);
        marks.month[k] = Block16(bytes, [&](const char* at) { return Month16(at, month); });
    }
}

[[gnu::target("avx2")]] __m256i Load32(const char* bytes) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
}

[[gnu::target("avx2")]] std::uint64_t Mask32(__m256i marks) {
    // The mask comes as a signed int. Without the unsigned cast, a mark on byte 31 would spread
    // into the upper half and be mixed with the marks of the next 32 bytes.
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(marks));
}

[[gnu::target("avx2")]] std::uint64_t Stops32(__m256i block, __m256i table) {
    // The block serves as its own index: 0x2C picks the comma and equals it, while 0x3C picks the
    // comma too but differs.
    return Mask32(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, block), block));
}

// A blank or a quote is the byte that, with bit 1 set, is a quote.
[[gnu::target("avx2")]] std::uint64_t Slow32(__m256i block) {
    // One comparison does for both: 0x20 with bit 1 set is 0x22, the quote, which has that bit
    // already.
    const __m256i blankOrQuote =
        _mm256_cmpeq_epi8(_mm256_or_si256(block, _mm256_set1_epi8(2)), _mm256_set1_epi8('"'));
    return Mask32(_mm256_or_si256(blankOrQuote, _mm256_cmpeq_epi8(block, _mm256_setzero_si256())));
}

[[gnu::target("avx2")]] std::uint64_t Month32(const char* bytes, const __m256i (&month)[2]) {
    const char* at = bytes + kMonthColumn;
    return Mask32(_mm256_and_si256(_mm256_cmpeq_epi8(Load32(at), month[0]),
                                   _mm256_cmpeq_epi8(Load32(at + 1), month[1])));
}

[[gnu::target("avx2")]] __m256i StopTable32() {
    // The aligned load relies on the table's alignas.
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(kStopOfLowHalf.data()));
}

[[gnu::target("avx2")]] void MarkStopsAvx2(const char* bytes, std::size_t blocks,
                                           std::uint64_t* marks) {
    const __m256i table = StopTable32();
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        marks[k] = Stops32(Load32(bytes), table) | Stops32(Load32(bytes + 32), table) << 32;
    }
}

[[gnu::target("avx2")]] void MarkForSkimAvx2(const char* bytes, std::size_t blocks,
                                             const SelectedMonth& month, SkimMarks marks) {
    const __m256i table = StopTable32();
    const __m256i pair[2] = {_mm256_set1_epi8(month.month[0]), _mm256_set1_epi8(month.month[1])};
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        const __m256i low = Load32(bytes);
        const __m256i high = Load32(bytes + 32);
        marks.stops[k] = Stops32(low, table) | Stops32(high, table) << 32;
        marks.slow[k] = Slow32(low) | Slow32(high) << 32;
        marks.month[k] = Month32(bytes, pair) | Month32(bytes + 32, pair) << 32;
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

[[gnu::target("avx512f,avx512bw")]] void MarkForSkimAvx512(const char* bytes, std::size_t blocks,
                                                           const SelectedMonth& month,
                                                           SkimMarks marks) {
    const __m512i table = _mm512_load_si512(kStopOfLowHalf.data());
    const __m512i month0 = _mm512_set1_epi8(month.month[0]);
    const __m512i month1 = _mm512_set1_epi8(month.month[1]);
    for (std::size_t k = 0; k < blocks; ++k, bytes += kStopBlock) {
        const __m512i block = _mm512_loadu_si512(bytes);
        marks.stops[k] = _mm512_cmpeq_epi8_mask(_mm512_shuffle_epi8(table, block), block);
        // The testn marks the bytes that are 0, the third kind of slow byte.
        marks.slow[k] =
            _kor_mask64(_mm512_cmpeq_epi8_mask(_mm512_or_si512(block, _mm512_set1_epi8(2)),
                                               _mm512_set1_epi8('"')),
                        _mm512_testn_epi8_mask(block, block));
        const char* at = bytes + kMonthColumn;
        __mmask64 holds = _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(at), month0);
        // The second comparison sets bits only where `holds` has them, which joins the two tests
        // without a separate AND.
        marks.month[k] = _mm512_mask_cmpeq_epi8_mask(holds, _mm512_loadu_si512(at + 1), month1);
    }
}

auto WordsWay() {
    return cpu::HasBmi() ? SkimWordsBmi : SkimWordsPlainly;
}
#endif

MarkWay FastestWay() {
#if defined(__x86_64__)
    // Widest first, because the first test that succeeds decides.
    if (cpu::HasAvx512Bw()) {
        return {MarkStopsAvx512, MarkForSkimAvx512, WordsWay()};
    }
    if (cpu::HasAvx2()) {
        return {MarkStopsAvx2, MarkForSkimAvx2, WordsWay()};
    }
    // SSE2 belongs to every x86-64 processor, so it needs no test.
    return {MarkStopsSse2, MarkForSkimSse2, WordsWay()};
#else
    return {MarkStopsPlainly, MarkForSkimPlainly, SkimWordsPlainly};
#endif
}

const MarkWay& Fastest() {
    // The language has a local static set up exactly once, even when several threads get here
    // together; later calls only read it.
    static const MarkWay fastest = FastestWay();
    return fastest;
}

}  // namespace

void MarkStops(const char* bytes, std::size_t blocks, std::uint64_t* marks) {
    Fastest().stops(bytes, blocks, marks);
}

void MarkForSkim(const char* bytes, std::size_t blocks, const SelectedMonth& month,
                 SkimMarks marks) {
    Fastest().skim(bytes, blocks, month, marks);
}

Skimmed SkimWords(const SkimMarks& marks, std::size_t from, std::size_t to, HeldWord* held) {
    return Fastest().words(marks, from, to, held);
}

// Lists the plain way first and a wider one only where the processor has it, so that each entry
// can be called on this machine.
std::vector<MarkWay> MarkWays() {
    std::vector<MarkWay> ways = {{MarkStopsPlainly, MarkForSkimPlainly, SkimWordsPlainly}};
#if defined(__x86_64__)
    ways.push_back({MarkStopsSse2, MarkForSkimSse2, WordsWay()});
    if (cpu::HasAvx2()) {
        ways.push_back({MarkStopsAvx2, MarkForSkimAvx2, WordsWay()});
    }
    if (cpu::HasAvx512Bw()) {
        ways.push_back({MarkStopsAvx512, MarkForSkimAvx512, WordsWay()});
    }
#endif
    return ways;
}

}  // namespace logtot
