#include "platform/dos/testing/fault_conditions.h"

namespace dos::testing {

FaultConditions::FaultConditions(const std::string& folder, bool permissions,
                                 std::optional<std::uint64_t> disk) {
    if (permissions && !user_.emplace(folder).ready()) {
        ready_ = false;
        return;
    }
    if (disk) {
        limit_.emplace(*disk);
    }
}

}  // namespace dos::testing
