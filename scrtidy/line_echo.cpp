/*
 * Writes gathered echoes in order: Pass empties the buffer before it hands over text made
 * elsewhere.
 */
#include "scrtidy/line_echo.h"

namespace scrtidy {

// The minimum size lets one longest echo fit after a flush.
LineEcho::LineEcho(Console& console, std::size_t bufferSize)
    : console_(console),
      size_(std::max(bufferSize, kLongestEcho)),
      buffer_(std::make_unique_for_overwrite<char[]>(size_ + kBlockSlack)) {}

void LineEcho::Flush() {
    if (used_ > 0) {
        console_.Write(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }
}

void LineEcho::Pass(std::string_view echoes) {
    Flush();
    if (!echoes.empty()) {
        console_.Write(echoes);
    }
}

}  // namespace scrtidy
