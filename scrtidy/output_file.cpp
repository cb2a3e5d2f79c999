#include "scrtidy/output_file.h"

#include <algorithm>

#include "scrtidy/byte_blocks.h"

namespace scrtidy {
namespace {

// The longest line asked for, and its line end, always fit.
constexpr std::size_t kSmallest = 1024 + 2;

}  // namespace

OutputFile::OutputFile(dos::File& file, LineEnd lineEnd, std::size_t bufferSize)
    : file_(file),
      lineEnd_(lineEnd == LineEnd::CarriageReturnLineFeed ? "\r\n" : "\n\n"),
      lineEndSize_(lineEnd == LineEnd::CarriageReturnLineFeed ? 2 : 1),
      size_(std::max(bufferSize, kSmallest)),
      buffer_(std::make_unique<char[]>(size_ + kBlockSlack)),
      pace_(file) {}

int OutputFile::Flush() {
    if (error_ == dos::kOk && used_ > 0) {
        error_ = file_.Write(buffer_.get(), used_);
        if (error_ == dos::kOk) {
            pace_.Wrote(used_);
        }
    }
    used_ = 0;
    return error_;
}

}  // namespace scrtidy
