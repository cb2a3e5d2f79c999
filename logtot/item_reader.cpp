#include "logtot/item_reader.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace logtot {
namespace {

// True for the bytes that end or interrupt a plain item: comma, CR, LF, NUL.
bool Stops(char c) {
    return c == ',' || c == '\r' || c == '\n' || c == '\0';
}

#if defined(__SSE2__)
// Sixteen bytes at a time: the log pass spends most of its time here.
std::size_t FindStop(const char* bytes, std::size_t size) {
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i stops = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, comma), _mm_cmpeq_epi8(block, carriageReturn)),
            _mm_or_si128(_mm_cmpeq_epi8(block, lineFeed), _mm_cmpeq_epi8(block, nul)));
        if (const int mask = _mm_movemask_epi8(stops); mask != 0) {
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
    for (; i < size; ++i) {
        if (Stops(bytes[i])) {
            return i;
        }
    }
    return size;
}
#else
std::size_t FindStop(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (Stops(bytes[i])) {
            return i;
        }
    }
    return size;
}
#endif

}  // namespace

ItemReader::ItemReader(ByteSource& source, std::size_t bufferSize)
    : source_(source), buffer_(bufferSize) {}

bool ItemReader::Refill() {
    if (ended_) {
        return false;
    }
    std::size_t got = 0;
    error_ = source_.Read(buffer_.data(), buffer_.size(), got);
    at_ = 0;
    end_ = error_ == 0 ? got : 0;
    ended_ = error_ != 0 || got < buffer_.size();
    return end_ > 0;
}

void ItemReader::TakeLineFeedAfterReturn() {
    if (lineFeedMayFollow_) {
        lineFeedMayFollow_ = false;
        if (Fill() && buffer_[at_] == '\n') {
            ++at_;
        }
    }
}

bool ItemReader::AtEnd() {
    TakeLineFeedAfterReturn();
    return !Fill();
}

void ItemReader::SkipBlanks() {
    do {
        while (at_ < end_ && buffer_[at_] == ' ') {
            ++at_;
        }
    } while (at_ == end_ && Refill());
}

void ItemReader::Gather(std::size_t start) {
    gathering_ = true;
    gathered_.append(buffer_.data() + start, at_ - start);
}

std::string_view ItemReader::Finish(std::size_t start) {
    if (!gathering_) {
        return {buffer_.data() + start, at_ - start};
    }
    Gather(start);
    return gathered_;
}

std::string_view ItemReader::Plain() {
    std::size_t start = at_;
    for (;;) {
        at_ += FindStop(buffer_.data() + at_, end_ - at_);
        if (at_ == end_) {
            Gather(start);
            if (!Fill()) {
                return gathered_;
            }
            start = at_;
            continue;
        }
        const char stop = buffer_[at_];
        if (stop != '\0') {
            const std::string_view item = Finish(start);
            ++at_;
            lineFeedMayFollow_ = stop == '\r';
            return item;
        }
        Gather(start);  // a NUL inside the item is dropped
        start = ++at_;
    }
}

std::string_view ItemReader::Quoted() {
    std::size_t start = ++at_;
    for (;;) {
        const auto* quote =
            static_cast<const char*>(std::memchr(buffer_.data() + at_, '"', end_ - at_));
        at_ = quote != nullptr ? static_cast<std::size_t>(quote - buffer_.data()) : end_;
        Gather(start);
        if (quote != nullptr) {
            break;
        }
        if (!Fill()) {
            return gathered_;
        }
        start = at_;
    }
    ++at_;
    SkipBlanks();
    if (Fill() && (buffer_[at_] == ',' || buffer_[at_] == '\r' || buffer_[at_] == '\n')) {
        lineFeedMayFollow_ = buffer_[at_] == '\r';
        ++at_;
    }
    return gathered_;
}

bool ItemReader::Next(std::string_view& item) {
    gathering_ = false;
    gathered_.clear();
    TakeLineFeedAfterReturn();
    if (!Fill()) {
        return false;
    }
    SkipBlanks();
    if (!Fill()) {
        item = {};
    } else {
        item = buffer_[at_] == '"' ? Quoted() : Plain();
    }
    return error_ == 0;
}

}  // namespace logtot
