#pragma once
// The file-size limit (`ulimit -f`), so that a write that would pass it can be refused before
// any of it is made, instead of stopping halfway.

#include <cstdint>

namespace dos {

// True when a file may reach `length` bytes.
bool WithinFileSizeLimit(std::uint64_t length);

}  // namespace dos
