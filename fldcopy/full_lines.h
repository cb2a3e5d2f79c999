#pragma once
// The lines of the file's own layout, put many at a time: a line of exactly kRecordWidth
// characters fills every field, so its output line is a fixed rearrangement of its bytes, which
// a few byte shuffles make. Every other line goes through the record reader and PutRecordLine.

#include <cstddef>
#include <string_view>

namespace fldcopy {

// The room one output line may take from where it starts: the shuffles write whole 16-byte
// pieces, past the line's end.
constexpr std::size_t kLineRoom = 96;

struct FullLines {
    std::size_t taken = 0;  // bytes of the input taken, their line ends counted
    std::size_t lines = 0;  // lines put
    char* end = nullptr;    // the end of the lines put
};

// Puts the output lines for the lines at the start of `ahead` that hold exactly kRecordWidth
// characters before a CR LF or a lone LF, one after another, at `at`, and stops before any other
// line, before the last kLineRoom bytes of `ahead`, or once the lines reach `limit` (`at` has
// room for kLineRoom bytes past it). The lines are those PutRecordLine gives. Where the
// processor has no byte shuffle, puts none.
FullLines PutFullLines(std::string_view ahead, char* at, const char* limit);

}  // namespace fldcopy
