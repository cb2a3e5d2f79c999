/*
 * Puts the conditions in force from construction to destruction. The limit is declared after the
 * user, so it is lifted first, before the ids change back.
 */
#include "platform/dos/testing/fault_conditions.h"

#include <sys/stat.h>

#include <filesystem>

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

std::function<void(const TempFolder&)> SetMode(std::string name, mode_t mode) {
    return [name, mode](const TempFolder& folder) {
        if (!std::filesystem::exists(folder / name)) {
            folder.MakeFolder(name);
        }
        // Set apart from the creation, because chmod is not narrowed by the umask.
        chmod((folder / name).c_str(), mode);
    };
}

}  // namespace dos::testing
