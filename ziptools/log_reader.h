#pragma once
// The download log read as DOS text lines: CR LF is one line end and neither character is part
// of the line; a lone LF ends a line too. A line keeps at most 255 characters; the rest of a
// longer line is skipped.

#include <array>
#include <cstddef>
#include <string>

#include "platform/dos/file.h"

namespace ziptools {

constexpr std::size_t kLogLineLimit = 255;

class LogReader {
  public:
    // `path` is a Linux path. Gives 0 or a DOS error code.
    int Open(const std::string& path);
    // Reads the next line; `got` is false at the end of the log.
    int ReadLine(std::string& line, bool& got);
    int Close();

  private:
    int Fill();
    // The next byte, or -1 at the end of the file.
    int Next(int& byte);
    int Peek(int& byte);

    dos::File file_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::array<char, 4096> buffer_{};
};

}  // namespace ziptools
