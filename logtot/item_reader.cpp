#include "logtot/item_reader.h"

#include <cstring>

namespace logtot {

ItemReader::ItemReader(ByteSource& source, std::size_t bufferSize)
    : source_(source),
      size_(bufferSize),
      buffer_(std::make_unique_for_overwrite<char[]>(bufferSize + kStopBlock)),
      marks_(std::make_unique<std::uint64_t[]>(bufferSize / kStopBlock + 3)) {
    MarkBuffer();
}

bool ItemReader::Refill() {
    if (ended_) {
        return false;
    }
    std::size_t got = 0;
    error_ = source_.Read(buffer_.get(), size_, got);
    at_ = 0;
    end_ = error_ == 0 ? got : 0;
    ended_ = error_ != 0 || got < size_;
    MarkBuffer();
    return end_ > 0;
}

void ItemReader::MarkBuffer() {
    std::memset(buffer_.get() + end_, 0, kStopBlock);
    MarkStops(buffer_.get(), end_ / kStopBlock + 1, marks_.get());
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
            static_cast<const char*>(std::memchr(buffer_.get() + at_, '"', end_ - at_));
        at_ = quote != nullptr ? static_cast<std::size_t>(quote - buffer_.get()) : end_;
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
