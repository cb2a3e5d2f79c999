#pragma once
// The echo of the formatted lines on the console, each cut so that it ends before column 80.
// Lines are gathered in a buffer that goes to the console in one piece when it is full, so that
// the echo of a long script costs one console write per buffer and not two per line.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "scrtidy/byte_blocks.h"
#include "scrtidy/console.h"

namespace scrtidy {

class LineEcho {
  public:
    explicit LineEcho(Console& console, std::size_t bufferSize = 1 << 17);
    ~LineEcho() { Flush(); }
    LineEcho(const LineEcho&) = delete;
    LineEcho& operator=(const LineEcho&) = delete;

    // `line` is followed by kBlockSlack readable bytes.
    void Line(std::string_view line) {
        if (used_ + kLongestEcho > size_) {
            Flush();
        }
        const std::size_t shown = std::min(line.size(), kScreenWidth);
        CopyBlocks(buffer_.get() + used_, line.data(), shown);
        used_ += shown;
        buffer_[used_++] = '\n';
    }
    // Hands what is gathered to the console.
    void Flush();

  private:
    static constexpr std::size_t kScreenWidth = 79;
    // The longest echo of a line, with its line end.
    static constexpr std::size_t kLongestEcho = kScreenWidth + 1;

    Console& console_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace scrtidy
