#include "scrtidy/output_file.h"

#include <algorithm>

#include "scrtidy/byte_blocks.h"

namespace scrtidy {
namespace {

// The longest line asked for, and its line end, always fit after what is left of a page.
constexpr std::size_t kSmallest = 4096 + 1024 + 2;

}  // namespace

OutputFile::OutputFile(dos::File& file, LineEnd lineEnd, std::size_t bufferSize)
    : file_(file),
      lineEnd_(BytesOf(lineEnd)),
      size_(std::max(bufferSize, kSmallest)),
      buffer_(std::make_unique_for_overwrite<char[]>(size_ + kBlockSlack)),
      pace_(file) {}

void OutputFile::ListBuffered() {
    if (used_ > listedTo_) {
        pieces_[pieceCount_++] = {buffer_.get() + listedTo_, used_ - listedTo_};
        listed_ += used_ - listedTo_;
        listedTo_ = used_;
    }
}

int OutputFile::Write(std::string_view lines) {
    ListBuffered();
    if (!lines.empty()) {
        pieces_[pieceCount_++] = lines;
        listed_ += lines.size();
        holding_ = true;
    }
    // Room is left for the buffer's lines and one more piece.
    if (listed_ >= kGathered || pieceCount_ + 2 > pieces_.size()) {
        WriteOut(false);
    }
    return error_;
}

int OutputFile::Release() {
    if (holding_) {
        WriteOut(false);
    }
    return error_;
}

int OutputFile::Flush() {
    WriteOut(true);
    return error_;
}

void OutputFile::WriteOut(bool all) {
    ListBuffered();
    // The bytes after the last page boundary are kept, from the end of the last pieces.
    const std::size_t kept =
        all ? 0 : std::min(listed_, static_cast<std::size_t>((written_ + listed_) % kPage));
    std::size_t count = pieceCount_;
    std::size_t restAt = kept;
    while (restAt > 0) {
        std::string_view& last = pieces_[count - 1];
        const std::size_t taken = std::min(restAt, last.size());
        restAt -= taken;
        std::memcpy(rest_.data() + restAt, last.data() + last.size() - taken, taken);
        last.remove_suffix(taken);
        if (last.empty()) {
            --count;
        }
    }
    if (error_ == dos::kOk && listed_ > kept) {
        error_ = file_.Write(std::span<const std::string_view>(pieces_.data(), count));
        if (error_ == dos::kOk) {
            written_ += listed_ - kept;
            pace_.Wrote(listed_ - kept);
        }
    }
    std::memcpy(buffer_.get(), rest_.data(), kept);
    used_ = kept;
    listedTo_ = 0;
    pieceCount_ = 0;
    listed_ = 0;
    holding_ = false;
}

}  // namespace scrtidy
