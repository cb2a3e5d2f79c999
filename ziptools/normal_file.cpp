/*
 * Resolves a DOS name to an existing file and filters it by attributes. FindRegularFile builds on
 * FindNormalFile and adds a check of the Linux file type.
 */
#include "ziptools/normal_file.h"

#include <filesystem>

#include "platform/dos/attributes.h"
#include "platform/dos/resolve.h"

namespace ziptools {

std::optional<std::string> FindNormalFile(std::string_view name,
                                          const dos::Environment& environment) {
    if (name.empty()) {
        return std::nullopt;
    }
    const dos::Resolved resolved = ResolvePath(name, dos::Lookup::Existing, environment);
    dos::FileInfo info;
    if (resolved.error != 0 || dos::GetFileInfo(resolved.path, info) != 0) {
        return std::nullopt;
    }
    // Any one of these bits rules the file out; other bits, such as read-only, do not.
    if ((info.attributes & (dos::kDirectory | dos::kHidden | dos::kSystem | dos::kVolume)) != 0) {
        return std::nullopt;
    }
    return resolved.path;
}

std::optional<std::string> FindRegularFile(std::string_view name,
                                           const dos::Environment& environment) {
    auto path = FindNormalFile(name, environment);
    // With an error code the check does not throw; a file that cannot be examined counts as not
    // regular.
    std::error_code ignored;
    if (!path || !std::filesystem::is_regular_file(*path, ignored)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace ziptools
