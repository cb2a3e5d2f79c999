#include "scrtidy/output_file.h"

#include <algorithm>

#include "scrtidy/byte_blocks.h"

namespace scrtidy {
namespace {

// The longest line asked for, and its line end, always fit.
constexpr std::size_t kSmallest = 1024 + 2;
// Every so much written, the system is asked to start writing it out, so that the rename of the
// new script over the old one has little left to flush.
constexpr std::uint64_t kWriteOutSize = std::uint64_t{16} << 20;

}  // namespace

OutputFile::OutputFile(dos::File& file, LineEnd lineEnd, std::size_t bufferSize)
    : file_(file),
      lineEnd_(lineEnd == LineEnd::CarriageReturnLineFeed ? "\r\n" : "\n\n"),
      lineEndSize_(lineEnd == LineEnd::CarriageReturnLineFeed ? 2 : 1),
      size_(std::max(bufferSize, kSmallest)),
      buffer_(std::make_unique<char[]>(size_ + kBlockSlack)) {}

int OutputFile::Flush() {
    if (error_ == dos::kOk && used_ > 0) {
        error_ = file_.Write(buffer_.get(), used_);
        written_ += used_;
        if (error_ == dos::kOk && written_ - startedAt_ >= kWriteOutSize) {
            file_.StartWriteOut(startedAt_, written_ - startedAt_);
            startedAt_ = written_;
        }
    }
    used_ = 0;
    return error_;
}

}  // namespace scrtidy
