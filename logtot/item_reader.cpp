#include "logtot/item_reader.h"

#include <algorithm>
#include <cstring>

#include "logtot/stop_bits.h"

namespace logtot {

ItemReader::ItemReader(ByteSource& source, std::size_t bufferSize)
    : source_(source), size_(bufferSize), buffer_(bufferSize + kStopBlock) {}

bool ItemReader::Refill() {
    if (ended_) {
        return false;
    }
    std::size_t got = 0;
    error_ = source_.Read(buffer_.data(), size_, got);
    at_ = 0;
    end_ = error_ == 0 ? got : 0;
    ended_ = error_ != 0 || got < size_;
    LoadStops(0);
    return end_ > 0;
}

void ItemReader::LoadStops(std::size_t from) {
    stopsFrom_ = from;
    stops_ = StopBits(buffer_.data() + from);
}

// Inlined where it is called: the log pass calls it for every record.
[[gnu::always_inline]] inline std::size_t ItemReader::NextStop(std::size_t from) {
    const char* bytes = buffer_.data();
    if (from - stopsFrom_ >= kStopBlock) {  // before the block too, the difference wrapping
        LoadStops(from);
    }
    std::uint64_t ahead = stops_ & (~std::uint64_t{0} << (from - stopsFrom_));
    for (;;) {
        for (; ahead != 0; ahead &= ahead - 1) {
            const std::size_t at = stopsFrom_ + static_cast<std::size_t>(__builtin_ctzll(ahead));
            if (at >= end_ || IsStop(bytes[at])) {
                return std::min(at, end_);
            }
            // another control byte, part of the item
        }
        if (stopsFrom_ + kStopBlock >= end_) {
            return end_;
        }
        LoadStops(stopsFrom_ + kStopBlock);
        ahead = stops_;
    }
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
        at_ = NextStop(at_);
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

bool ItemReader::NextInBuffer(std::string_view& item) {
    const char* bytes = buffer_.data();
    std::size_t at = at_;
    if (lineFeedMayFollow_ && at < end_ && bytes[at] == '\n') {
        ++at;
    }
    while (at < end_ && bytes[at] == ' ') {
        ++at;
    }
    if (at == end_ || bytes[at] == '"') {
        return false;
    }
    const std::size_t stop = NextStop(at);
    if (stop == end_ || bytes[stop] == '\0') {
        return false;
    }
    item = {bytes + at, stop - at};
    lineFeedMayFollow_ = bytes[stop] == '\r';
    at_ = stop + 1;
    return true;
}

bool ItemReader::NextPiecewise(std::string_view& item) {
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
