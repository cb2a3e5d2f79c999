#pragma once
// The echo of the formatted lines on the console, each cut so that it ends before column 80.
// Lines are gathered in a buffer that goes to the console in one piece when it is full, so that
// the echo of a long script costs one console write per buffer and not two per line.

#include <cstddef>
#include <memory>
#include <string_view>

#include "scrtidy/console.h"

namespace scrtidy {

class LineEcho {
  public:
    explicit LineEcho(Console& console, std::size_t bufferSize = 1 << 16);
    ~LineEcho() { Flush(); }
    LineEcho(const LineEcho&) = delete;
    LineEcho& operator=(const LineEcho&) = delete;

    void Line(std::string_view line);
    // Hands what is gathered to the console.
    void Flush();

  private:
    Console& console_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace scrtidy
