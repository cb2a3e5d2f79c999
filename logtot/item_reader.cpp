/*
 * Reads the source a buffer at a time and finds the ends of items from a bitmap of stop bytes,
 * made anew after each refill. Next takes one item whatever its form, joining in gathered_ the
 * parts that lie in different buffers. Skim instead passes over all whole items of a buffer by
 * counting marks, and changes no position when it can't. Both leave lineFeedMayFollow_ set when a
 * CR was the last byte taken, so that its LF is dropped even if it comes with the next buffer.
 */
#include "logtot/item_reader.h"

#include <cstring>

namespace logtot {

namespace {

// After what was read: the NUL, the rest of its block, and the bytes after it that the month's
// marks look at.
constexpr std::size_t kPadding = 2 * kStopBlock;
static_assert(kPadding >= kStopBlock + kMonthColumn + 1);

}  // namespace

ItemReader::ItemReader(ByteSource& source, std::size_t bufferSize)
    : source_(source),
      size_(bufferSize),
      buffer_(std::make_unique_for_overwrite<char[]>(bufferSize + kPadding)),
      marks_(std::make_unique_for_overwrite<std::uint64_t[]>(bufferSize / kStopBlock + 3)) {
    MarkBuffer();
}

void ItemReader::Restart() {
    characters_ = 0;
    readAny_ = false;
    base_ = 0;
    at_ = 0;
    end_ = 0;
    ended_ = false;
    cut_ = false;
    // Left set, this would swallow an LF that begins the new stretch, where it is an empty item.
    lineFeedMayFollow_ = false;
    MarkBuffer();
}

bool ItemReader::Refill() {
    if (ended_) {
        return false;
    }
    // Must come before end_ changes: it keeps base_ + at_ the place in the source.
    base_ += end_;
    std::size_t got = 0;
    error_ = source_.Read(buffer_.get(), size_, got);
    at_ = 0;
    end_ = error_ == 0 ? got : 0;
    // A short read means the end. A source of exactly size_ bytes takes a second read, which gets
    // nothing.
    ended_ = error_ != 0 || got < size_;
    readAny_ = readAny_ || end_ > 0;
    MarkBuffer();
    return end_ > 0;
}

void ItemReader::MarkBuffer() {
    std::memset(buffer_.get() + end_, 0, kPadding);
    // The NUL at end_ needs a block of its own when end_ is a multiple of 64: for 128 bytes, 3
    // blocks.
    const std::size_t blocks = end_ / kStopBlock + 1;
    marks_[blocks] = 0;
    marks_[blocks + 1] = 0;
    if (!skimming_) {
        MarkStops(buffer_.get(), blocks, marks_.get());
        return;
    }
    MakeSkimMarks();
    MarkForSkim(buffer_.get(), blocks, month_, {marks_.get(), slow_.get(), month_marks_.get()});
}

void ItemReader::MakeSkimMarks() {
    if (!slow_) {
        const std::size_t words = size_ / kStopBlock + 3;
        slow_ = std::make_unique_for_overwrite<std::uint64_t[]>(words);
        month_marks_ = std::make_unique_for_overwrite<std::uint64_t[]>(words);
        held_words_ = std::make_unique_for_overwrite<HeldWord[]>(words);
    }
}

bool ItemReader::LastStop(std::size_t from, std::size_t& stop) const {
    if (from >= end_) {
        return false;
    }
    std::size_t k = (end_ - 1) / kStopBlock;
    // The shift is done before the &, and drops the marks from end_ on, the closing NUL among
    // them. With end_ 70, k is 1 and the shift 58, which leaves bits 0 to 5, places 64 to 69.
    std::uint64_t word =
        marks_[k] & ~std::uint64_t{0} >> (kStopBlock - 1 - (end_ - 1) % kStopBlock);
    while (word == 0) {
        if (k == from / kStopBlock) {
            return false;
        }
        word = marks_[--k];
    }
    stop = k * kStopBlock + kStopBlock - 1 - static_cast<unsigned>(std::countl_zero(word));
    // The word that holds `from` may have its last mark before it.
    return stop >= from;
}

// An LF at the read position that ends the line of the item before counts here as an empty item:
// no character, and not of the month.
bool ItemReader::Skim() {
    const std::size_t from = at_;
    std::size_t to = 0;
    if (!LastStop(from, to)) {
        return false;
    }
    const Skimmed found =
        SkimWords({marks_.get(), slow_.get(), month_marks_.get()}, from, to, held_words_.get());
    if (found.barred) {
        return false;
    }
    held_ = found.held;
    // All bytes passed less the stops: "AB\r\nCD\r\n" has 8 bytes and 4 stops, so 4 characters.
    characters_ += to + 1 - from - found.stops;
    at_ = to + 1;
    lineFeedMayFollow_ = buffer_[to] == '\r';
    return true;
}

std::size_t ItemReader::NextStop(std::size_t from) const {
    return MarkWalk(marks_.get(), from).Next();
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
    gathered_.append(buffer_.get() + start, at_ - start);
}

std::string_view ItemReader::Finish(std::size_t start) {
    if (!gathering_) {
        return {buffer_.get() + start, at_ - start};
    }
    Gather(start);
    return gathered_;
}

std::string_view ItemReader::Plain() {
    std::size_t start = at_;
    for (;;) {
        at_ = NextStop(at_);
        if (at_ == end_) {
            // Gathered before Fill, which overwrites the buffer.
            Gather(start);
            if (!Fill()) {
                cut_ = true;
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
            static_cast<const char*>(std::memchr(buffer_.get() + at_, '"', end_ - at_));
        at_ = quote != nullptr ? static_cast<std::size_t>(quote - buffer_.get()) : end_;
        // Copied even when it lies whole in the buffer, since skipping the blanks after the
        // closing quote may refill it.
        Gather(start);
        if (quote != nullptr) {
            break;
        }
        if (!Fill()) {
            cut_ = true;
            return gathered_;
        }
        start = at_;
    }
    ++at_;
    SkipBlanks();
    if (!Fill()) {
        cut_ = true;  // a comma or line end may follow
    } else if (buffer_[at_] == ',' || buffer_[at_] == '\r' || buffer_[at_] == '\n') {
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
    itemAt_ = base_ + at_;
    cut_ = false;
    SkipBlanks();
    // Blanks with nothing after them still make an item, an empty one.
    if (!Fill()) {
        item = {};
        cut_ = true;
    } else {
        item = buffer_[at_] == '"' ? Quoted() : Plain();
    }
    // A read that fails partway through an item makes the call false, whatever `item` then holds.
    return error_ == 0;
}

}  // namespace logtot
