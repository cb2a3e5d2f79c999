#pragma once
// How a large script is cut into parts that are formatted at once on several processors.

#include <cstddef>
#include <cstdint>

namespace scrtidy {

struct PartPlan {
    std::uint64_t smallest;  // a shorter script is formatted line after line
    std::size_t partBytes;   // about so many bytes a part
    unsigned mostParts;      // at most so many parts at once
    std::size_t window;      // a part ends at the first line start this far after its place
};

extern const PartPlan kPartPlan;

}  // namespace scrtidy
