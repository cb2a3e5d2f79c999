#pragma once
// The lines of the file's own layout, put many at a time: a line of exactly kRecordWidth
// characters fills every field, so its output line is a fixed rearrangement of its bytes, which
// a few byte shuffles make. Every other line goes through the record reader and PutRecordLine.

#include <cstddef>
#include <string_view>

#include "fldcopy/fields.h"

namespace fldcopy {

// The room one output line may take from where it starts: the shuffles write whole 16-byte
// pieces, past the line's end.
constexpr std::size_t kLineRoom = 96;

struct FullLines {
    std::size_t taken = 0;  // bytes of the input taken, their line ends counted
    std::size_t lines = 0;  // lines put
    char* end = nullptr;    // the end of the lines put
};

// The bytes of the line at `line` with its line end, when a line end follows its first
// kRecordWidth characters; otherwise 0. (A line feed among them is not looked for here.)
inline std::size_t FullLineLength(const char* line) {
    const char* end = line + kRecordWidth;
    if (end[0] == '\r' && end[1] == '\n') {
        return kRecordWidth + 2;
    }
    if (end[0] == '\n' && end[-1] != '\r') {
        return kRecordWidth + 1;
    }
    return 0;
}

// A quick look, before PutFullLines is called, whether it may take the line at the start of
// `ahead`, so that lines of other lengths cost next to nothing more.
inline bool MayTakeFullLine(std::string_view ahead) {
    return ahead.size() >= kLineRoom && FullLineLength(ahead.data()) != 0;
}

// Puts the output lines for the lines at the start of `ahead` that hold exactly kRecordWidth
// characters before a CR LF or a lone LF, one after another, at `at`, and stops before any other
// line, before the last kLineRoom bytes of `ahead`, or once the lines reach `limit` (`at` has
// room for kLineRoom bytes past it). The lines are those PutRecordLine gives. Where the
// processor has no byte shuffle, puts none.
FullLines PutFullLines(std::string_view ahead, char* at, const char* limit);

}  // namespace fldcopy
