#include "scrtidy/line_reader.h"

#include <algorithm>
#include <cstring>

namespace scrtidy {

namespace {

// Blocks marked in one go.
constexpr std::size_t kMarkedAhead = 64;
// Bytes past the end of what was read that a line's marks may take in.
constexpr std::size_t kPastEnd = 2 * 64 + kBlockSlack;
// The first read looks for the first line end in so many bytes, before reading the rest.
constexpr std::size_t kFirstRead = 1 << 16;

}  // namespace

// The block that holds the last byte, and the one after it, are marked too.
LineReader::LineReader(dos::File& file, std::size_t bufferSize, cpu::PageRegion* region)
    : file_(file),
      size_(std::max(bufferSize, 2 * kLookahead)),
      buffer_(cpu::MakePageBuffer<char>(size_ + kPastEnd, region)),
      blocks_(size_ / 64 + 2),
      marks_(cpu::MakePageBuffer<BlockMarks>(blocks_, region)) {}

std::size_t LineReader::RoomFor(std::size_t bufferSize) {
    const std::size_t size = std::max(bufferSize, 2 * kLookahead);
    return cpu::PageRegion::Rounded(size + kPastEnd) +
           cpu::PageRegion::Rounded((size / 64 + 2) * sizeof(BlockMarks));
}

void LineReader::MarkAhead() {
    const std::size_t count = std::min(kMarkedAhead, blocks_ - marked_);
    kMarkBlocks(buffer_.get() + 64 * marked_, count, marks_.get() + marked_);
    marked_ += count;
}

// Moves what is left to the head of the buffer and reads behind it. The bytes past the end of
// what was read are cleared, so that what is marked there does not depend on earlier reads.
int LineReader::Fill(std::size_t most) {
    if (atEnd_) {
        return dos::kOk;
    }
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    marked_ = 0;
    std::size_t got = 0;
    const std::size_t asked = std::min(most, size_ - end_);
    const int error = file_.Read(buffer_.get() + end_, asked, got);
    end_ += got;
    std::memset(buffer_.get() + end_, 0, kPastEnd);
    atEnd_ = error == dos::kOk && got < asked;
    return error;
}

int LineReader::FirstLineEnd(LineEnd& end) {
    end = LineEnd::CarriageReturnLineFeed;
    if (end_ - begin_ < kLookahead) {
        if (const int error = Fill(kFirstRead)) {
            return error;
        }
    }
    const char* start = buffer_.get() + begin_;
    std::size_t at = FindLineEnd(start, end_ - begin_);
    if (at == end_ - begin_ && !atEnd_ && end_ < size_) {
        if (const int error = Fill()) {
            return error;
        }
        start = buffer_.get() + begin_;
        at = FindLineEnd(start, end_ - begin_);
    }
    if (at < end_ - begin_ && start[at] == '\n') {
        end = LineEnd::LineFeed;
    }
    return dos::kOk;
}

int LineReader::LoadAt(std::uint64_t offset, std::size_t size, std::size_t& got) {
    begin_ = 0;
    end_ = 0;
    marked_ = 0;
    atEnd_ = true;
    got = 0;
    const int error = file_.ReadAt(offset, buffer_.get(), std::min(size, size_), got);
    end_ = got;
    std::memset(buffer_.get() + end_, 0, kPastEnd);
    return error;
}

void LineReader::Restart() {
    begin_ = 0;
    end_ = 0;
    marked_ = 0;
    atEnd_ = false;
}

}  // namespace scrtidy
