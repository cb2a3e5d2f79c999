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

}  // namespace logtot
