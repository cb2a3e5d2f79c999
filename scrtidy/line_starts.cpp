/*
 * Scans one window of the file for a byte after which a line begins, forward in FirstFrom and
 * backward in LastUpTo. Both read into the same buffer.
 */
#include "scrtidy/line_starts.h"

#include <algorithm>

#include "platform/dos/error.h"

namespace scrtidy {
namespace {

// Whether a line begins after bytes[at], with `size` bytes known from `bytes` on.
bool StartsAfter(const char* bytes, std::size_t at, std::size_t size) {
    // A carriage return as the last known byte gives false, since a line feed may follow it.
    return bytes[at] == '\n' || (bytes[at] == '\r' && at + 1 < size && bytes[at + 1] != '\n');
}

}  // namespace

LineStarts::LineStarts(const dos::File& file, std::size_t window)
    : file_(file), bytes_(std::max<std::size_t>(window, 1) + 1) {}

int LineStarts::FirstFrom(std::uint64_t from, std::uint64_t& start) {
    start = 0;
    std::size_t got = 0;
    // Reads from one byte early, since that byte decides whether a line begins at `from`: with 10,
    // a line feed at byte 9 gives 10.
    if (const int error = file_.ReadAt(from - 1, bytes_.data(), bytes_.size(), got)) {
        return error;
    }
    for (std::size_t at = 0; at < got; ++at) {
        if (StartsAfter(bytes_.data(), at, got)) {
            start = from + at;
            return dos::kOk;
        }
    }
    return dos::kOk;
}

int LineStarts::LastUpTo(std::uint64_t end, std::uint64_t& start) {
    start = 0;
    const std::uint64_t from = end - std::min<std::uint64_t>(end, bytes_.size());
    std::size_t got = 0;
    if (const int error = file_.ReadAt(from, bytes_.data(), end - from, got)) {
        return error;
    }
    // Going backward makes the first match the latest start.
    for (std::size_t at = got; at > 0; --at) {
        if (StartsAfter(bytes_.data(), at - 1, got)) {
            start = from + at;
            return dos::kOk;
        }
    }
    return dos::kOk;
}

}  // namespace scrtidy
