#include "scrtidy/output_file.h"

#include <algorithm>
#include <cstring>

namespace scrtidy {
namespace {

// A formatted line is at most 240 blanks and 255 characters: it always fits.
constexpr std::size_t kSmallest = 1024;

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

int OutputFile::WriteLine(std::string_view text) {
    if (used_ + text.size() + 2 > size_ && Flush() != dos::kOk) {
        return error_;
    }
    if (!text.empty()) {
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    if (carriageReturn_) {
        buffer_[used_++] = '\r';
    }
    buffer_[used_++] = '\n';
    return error_;
}

}  // namespace scrtidy
