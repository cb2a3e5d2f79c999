#include "fldcopy/full_lines.h"

#include <array>
#include <utility>

#include "fldcopy/fields.h"
#include "platform/cpu/features.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace fldcopy {
namespace {

constexpr std::size_t kPiece = 16;
constexpr std::size_t kPieces = kLineRoom / kPiece;

// Where each byte of the output line of a full record comes from: the record's byte `from`, or,
// where `from` is negative, the character `literal`.
struct Source {
    int from = -1;
    char literal = '\0';
};

struct LineMap {
    std::array<Source, kLineRoom> bytes{};
    std::size_t length = 0;
};

constexpr LineMap MakeLineMap() {
    LineMap map;
    int from = 0;
    const auto put = [&map](char literal) { map.bytes[map.length++].literal = literal; };
    for (int field = 0; field < kFieldCount; ++field) {
        const bool quoted = kQuoteFlag[field] == 2;
        if (field > 0) {
            put(',');
        }
        if (quoted) {
            put('"');
        }
        for (int i = 0; i < kFieldWidth[field]; ++i) {
            map.bytes[map.length++].from = from++;
        }
        if (quoted) {
            put('"');
        }
    }
    put('\r');
    put('\n');
    return map;
}

constexpr LineMap kLineMap = MakeLineMap();
static_assert(kLineMap.length == kLongestLine);

// One 16-byte piece of the output line: the record's 16 bytes from `load`, shuffled by `index`
// (a byte with its top bit set gives 0), then joined with `literal`. `record` marks which of the
// loaded bytes belong to the record's characters.
struct Piece {
    int load = 0;
    std::array<char, kPiece> index{};
    std::array<char, kPiece> literal{};
    std::array<char, kPiece> record{};
};

constexpr Piece MakePiece(std::size_t piece) {
    Piece made;
    made.load = static_cast<int>(kLineRoom);
    for (std::size_t i = 0; i < kPiece; ++i) {
        const Source& source = kLineMap.bytes[piece * kPiece + i];
        if (source.from >= 0 && source.from < made.load) {
            made.load = source.from;
        }
    }
    if (made.load == static_cast<int>(kLineRoom)) {
        made.load = 0;
    }
    for (std::size_t i = 0; i < kPiece; ++i) {
        const Source& source = kLineMap.bytes[piece * kPiece + i];
        made.index[i] = source.from >= 0 ? static_cast<char>(source.from - made.load) : '\x80';
        made.literal[i] = source.literal;
        made.record[i] = made.load + static_cast<int>(i) < kRecordWidth ? '\xff' : '\0';
    }
    return made;
}

constexpr std::array<Piece, kPieces> MakePieces() {
    std::array<Piece, kPieces> pieces{};
    for (std::size_t piece = 0; piece < kPieces; ++piece) {
        pieces[piece] = MakePiece(piece);
    }
    return pieces;
}

constexpr std::array<Piece, kPieces> kPieceTable = MakePieces();

// Each piece's bytes lie within its load, the loads within the kLineRoom bytes ahead, and
// together the loads see every character of the record.
constexpr bool PiecesFit() {
    std::array<bool, kRecordWidth> seen{};
    for (const Piece& piece : kPieceTable) {
        if (piece.load < 0 || piece.load + static_cast<int>(kPiece) > static_cast<int>(kLineRoom)) {
            return false;
        }
        for (std::size_t i = 0; i < kPiece; ++i) {
            if (piece.index[i] != '\x80' &&
                (piece.index[i] < 0 || piece.index[i] >= static_cast<int>(kPiece))) {
                return false;
            }
            if (piece.record[i] != '\0') {
                seen[static_cast<std::size_t>(piece.load) + i] = true;
            }
        }
    }
    for (const bool byte : seen) {
        if (!byte) {
            return false;
        }
    }
    return true;
}
static_assert(PiecesFit());

#if defined(__x86_64__)
[[gnu::target("ssse3")]] __m128i Vector(const std::array<char, kPiece>& bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data()));
}

template <std::size_t K>
[[gnu::target("ssse3")]] __m128i Load(const char* line) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + kPieceTable[K].load));
}

// The line feeds among the record's characters in piece K's load.
template <std::size_t K>
[[gnu::target("ssse3")]] __m128i LineFeeds(__m128i loaded) {
    const __m128i feeds = _mm_cmpeq_epi8(loaded, _mm_set1_epi8('\n'));
    constexpr bool allRecord = kPieceTable[K].load + static_cast<int>(kPiece) <= kRecordWidth;
    if constexpr (allRecord) {
        return feeds;
    } else {
        return _mm_and_si128(feeds, Vector(kPieceTable[K].record));
    }
}

template <std::size_t K>
[[gnu::target("ssse3")]] void Store(char* at, __m128i loaded) {
    const __m128i shuffled = _mm_shuffle_epi8(loaded, Vector(kPieceTable[K].index));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + K * kPiece),
                     _mm_or_si128(shuffled, Vector(kPieceTable[K].literal)));
}

// The output line of the line at `line`, at `at`, when the line holds exactly kRecordWidth
// characters; returns the bytes of the line with its line end, or 0 for any other line.
template <std::size_t... K>
[[gnu::target("ssse3")]] std::size_t PutShuffledLine(const char* line, char* at,
                                                     std::index_sequence<K...>) {
    const __m128i loaded[] = {Load<K>(line)...};
    const __m128i feeds = (LineFeeds<K>(loaded[K]) | ...);
    const std::size_t taken = FullLineLength(line);
    if (taken == 0 || _mm_movemask_epi8(feeds) != 0) {
        return 0;
    }
    (Store<K>(at, loaded[K]), ...);
    return taken;
}

[[gnu::target("ssse3")]] FullLines PutShuffled(std::string_view ahead, char* at,
                                               const char* limit) {
    FullLines full{0, 0, at};
    if (ahead.size() < kLineRoom) {
        return full;
    }
    const std::size_t lastStart = ahead.size() - kLineRoom;  // where a line may start at most
    while (full.taken <= lastStart && full.end < limit) {
        const std::size_t taken = PutShuffledLine(ahead.data() + full.taken, full.end,
                                                  std::make_index_sequence<kPieces>());
        if (taken == 0) {
            break;
        }
        full.taken += taken;
        full.end += kLongestLine;
        ++full.lines;
    }
    return full;
}
#endif

}  // namespace

FullLines PutFullLines(std::string_view ahead, char* at, const char* limit) {
#if defined(__x86_64__)
    static const bool shuffles = cpu::HasSsse3();
    if (shuffles) {
        return PutShuffled(ahead, at, limit);
    }
#endif
    return {0, 0, at};
}

}  // namespace fldcopy
