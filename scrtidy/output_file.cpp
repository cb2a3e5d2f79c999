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
      lineEnd_(BytesOf(lineEnd)),
      size_(std::max(bufferSize, kSmallest)),
      buffer_(std::make_unique<char[]>(size_ + kBlockSlack)),
      pace_(file) {}

int OutputFile::Flush() {
    WriteOut(buffer_.get(), used_);
    used_ = 0;
    return error_;
}

int OutputFile::Write(std::string_view lines) {
    Flush();
    WriteOut(lines.data(), lines.size());
    return error_;
}

void OutputFile::WriteOut(const char* bytes, std::size_t size) {
    if (error_ == dos::kOk && size > 0) {
        error_ = file_.Write(bytes, size);
        if (error_ == dos::kOk) {
            pace_.Wrote(size);
        }
    }
}

}  // namespace scrtidy
