#pragma once
// Places in a script where the line reader begins a line whatever came before: every carriage
// return and line feed ends a line (a line feed right after a carriage return with it), so the
// byte after a line feed, or after a carriage return that no line feed follows, begins one.

#include <cstdint>
#include <vector>

#include "platform/dos/file.h"

namespace scrtidy {

class LineStarts {
  public:
    // Looks at most `window` bytes far.
    LineStarts(const dos::File& file, std::size_t window);

    // Sets `start` to the first line start from `from` (1 or more) on within the window, or to
    // 0 when there is none there. Returns 0 or a DOS error code.
    int FirstFrom(std::uint64_t from, std::uint64_t& start);
    // Sets `start` to the last line start at `end` or before it within the window, `end` being
    // where the file ended when looked at, or to 0 when there is none there.
    int LastUpTo(std::uint64_t end, std::uint64_t& start);

  private:
    const dos::File& file_;
    std::vector<char> bytes_;
};

}  // namespace scrtidy
