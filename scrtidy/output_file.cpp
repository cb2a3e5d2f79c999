#include "scrtidy/output_file.h"

#include <algorithm>

namespace scrtidy {
namespace {

// The longest line asked for, and its line end, always fit.
constexpr std::size_t kSmallest = 1024 + 2;

}  // namespace

OutputFile::OutputFile(dos::File& file, LineEnd lineEnd, std::size_t bufferSize)
    : file_(file),
      carriageReturn_(lineEnd == LineEnd::CarriageReturnLineFeed),
      size_(std::max(bufferSize, kSmallest)),
      buffer_(std::make_unique<char[]>(size_)) {}

int OutputFile::Flush() {
    if (error_ == dos::kOk && used_ > 0) {
        error_ = file_.Write(buffer_.get(), used_);
    }
    used_ = 0;
    return error_;
}

char* OutputFile::LineSpace(std::size_t longest) {
    if (used_ + longest + 2 > size_) {
        Flush();
    }
    return buffer_.get() + used_;
}

int OutputFile::EndLine(std::size_t size) {
    used_ += size;
    if (carriageReturn_) {
        buffer_[used_++] = '\r';
    }
    buffer_[used_++] = '\n';
    return error_;
}

}  // namespace scrtidy
