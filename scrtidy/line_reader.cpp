#include "scrtidy/line_reader.h"

#include <algorithm>
#include <cstring>

namespace scrtidy {
namespace {

// A whole piece with its carriage return and line feed.
constexpr std::size_t kLookahead = kLongestLine + 2;

// The place of the first carriage return or line feed in `bytes`, or `size` when none.
std::size_t FindLineEnd(const char* bytes, std::size_t size) {
    const auto* cr = static_cast<const char*>(std::memchr(bytes, '\r', size));
    const std::size_t before = cr != nullptr ? static_cast<std::size_t>(cr - bytes) : size;
    const auto* lf = static_cast<const char*>(std::memchr(bytes, '\n', before));
    return lf != nullptr ? static_cast<std::size_t>(lf - bytes) : before;
}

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

int LineReader::FirstLineEnd(LineEnd& end) {
    end = LineEnd::CarriageReturnLineFeed;
    if (const int error = Fill()) {
        return error;
    }
    const char* start = buffer_.get() + begin_;
    const std::size_t at = FindLineEnd(start, end_ - begin_);
    if (at < end_ - begin_ && start[at] == '\n') {
        end = LineEnd::LineFeed;
    }
    return dos::kOk;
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
    // A line end right after a full piece is looked for too.
    const std::size_t length = FindLineEnd(start, std::min(available, kLongestLine + 1));
    const std::size_t kept = std::min(length, kLongestLine);
    std::size_t used = kept;
    if (used < available && (start[used] == '\r' || start[used] == '\n')) {
        if (start[used++] == '\r' && used < available && start[used] == '\n') {
            ++used;
        }
    }
    begin_ += used;
    line = std::string_view(start, kept);
    return dos::kOk;
}

}  // namespace scrtidy
