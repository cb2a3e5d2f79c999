#include "scrtidy/line_reader.h"

#include <algorithm>
#include <cstring>

namespace scrtidy {
namespace {

// A whole piece with its carriage return and line feed.
constexpr std::size_t kLookahead = kLongestLine + 2;

}  // namespace

LineReader::LineReader(dos::File& file, std::size_t bufferSize)
    : file_(file),
      size_(std::max(bufferSize, 2 * kLookahead)),
      buffer_(std::make_unique<char[]>(size_)) {}

int LineReader::Fill() {
    if (atEnd_ || end_ - begin_ >= kLookahead) {
        return dos::kOk;
    }
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    std::size_t got = 0;
    const int error = file_.Read(buffer_.get() + end_, size_ - end_, got);
    end_ += got;
    atEnd_ = error == dos::kOk && end_ < size_;
    return error;
}

std::size_t LineReader::PieceLength(const char* start, std::size_t limit, bool& endsAtReturn,
                                    bool& textLineFeed) const {
    // Most lines hold no line feed of their own: the first carriage return ends them.
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', limit));
    const std::size_t before = cr != nullptr ? static_cast<std::size_t>(cr - start) : limit;
    const bool returnIsText = afterTextLineFeed_ && before == 0;
    if (!returnIsText && std::memchr(start, '\n', before) == nullptr) {
        endsAtReturn = cr != nullptr;
        textLineFeed = false;
        return before;
    }
    textLineFeed = afterTextLineFeed_;
    for (std::size_t i = 0; i < limit; ++i) {
        if (start[i] == '\r' && !textLineFeed) {
            endsAtReturn = true;
            return i;
        }
        textLineFeed = start[i] == '\n';
    }
    endsAtReturn = false;
    return limit;
}

int LineReader::Next(std::string_view& line, bool& got) {
    if (const int error = Fill()) {
        return error;
    }
    const std::size_t available = end_ - begin_;
    got = available > 0;
    if (!got) {
        return dos::kOk;
    }
    const char* start = buffer_.get() + begin_;
    bool endsAtReturn = false;
    bool textLineFeed = false;
    const std::size_t length =
        PieceLength(start, std::min(available, kLongestLine), endsAtReturn, textLineFeed);
    if (!endsAtReturn && length == kLongestLine && length < available && start[length] == '\r' &&
        !textLineFeed) {
        endsAtReturn = true;
    }
    std::size_t used = length;
    if (endsAtReturn) {
        ++used;
        if (used < available && start[used] == '\n') {
            ++used;
        }
        textLineFeed = false;
    }
    afterTextLineFeed_ = textLineFeed;
    begin_ += used;
    line = std::string_view(start, length);
    return dos::kOk;
}

}  // namespace scrtidy
