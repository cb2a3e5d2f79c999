#include "scrtidy/line_echo.h"

#include <algorithm>

namespace scrtidy {
namespace {

constexpr std::size_t kScreenWidth = 79;
// The longest echo of a line, with its line end.
constexpr std::size_t kLongestEcho = kScreenWidth + 1;

}  // namespace

LineEcho::LineEcho(Console& console, std::size_t bufferSize)
    : console_(console),
      size_(std::max(bufferSize, kLongestEcho)),
      buffer_(std::make_unique<char[]>(size_)) {}

void LineEcho::Line(std::string_view line) {
    if (used_ + kLongestEcho > size_) {
        Flush();
    }
    const std::size_t shown = std::min(line.size(), kScreenWidth);
    std::copy_n(line.data(), shown, buffer_.get() + used_);
    used_ += shown;
    buffer_[used_++] = '\n';
}

void LineEcho::Flush() {
    if (used_ > 0) {
        console_.Write(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }
}

}  // namespace scrtidy
