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

// No echo reaches column 80.
constexpr std::size_t kEchoWidth = 79;
// The longest echo of a line, with its line end.
constexpr std::size_t kLongestEcho = kEchoWidth + 1;

// Writes the echo of `line` (followed by kBlockSlack readable bytes) at `to`, which has room
// for kLongestEcho bytes and kBlockSlack more; returns its length.
inline std::size_t EchoInto(char* to, std::string_view line) {
    const std::size_t shown = std::min(line.size(), kEchoWidth);
    CopyBlocks(to, line.data(), shown);
    to[shown] = '\n';
    return shown + 1;
}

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
        used_ += EchoInto(buffer_.get() + used_, line);
    }
    // Hands what is gathered to the console.
    void Flush();
    // Hands what is gathered and then `echoes`, gathered elsewhere, to the console.
    void Pass(std::string_view echoes);

  private:
    Console& console_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace scrtidy
