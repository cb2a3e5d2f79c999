/*
 * Copies bytes out of memory or a bounded stretch; the end shows as a short or zero count, not as
 * an error.
 */
#include "logtot/byte_source.h"

#include <algorithm>
#include <cstring>

namespace logtot {

int TextSource::Read(char* buffer, std::size_t size, std::size_t& got) {
    got = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), got);
    text_.remove_prefix(got);
    return 0;
}

int PlacedText::ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
                       std::size_t& got) const {
    // The offset is clamped because substr throws when it starts past the end.
    const std::string_view rest = text_.substr(std::min<std::uint64_t>(offset, text_.size()));
    got = std::min(size, rest.size());
    std::memcpy(buffer, rest.data(), got);
    return 0;
}

int StretchSource::Read(char* buffer, std::size_t size, std::size_t& got) {
    got = 0;
    // Needs at_ <= to_, or the unsigned difference wraps round.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, to_ - at_));
    const int error = bytes_.ReadAt(at_, buffer, wanted, got);
    at_ += got;
    return error;
}

}  // namespace logtot
