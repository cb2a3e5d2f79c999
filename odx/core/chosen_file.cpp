/*
 * Spells out a chosen file's path by resolving it as an existing file and making its folder
 * canonical, and cuts a path to the bare name when the file lies in the working folder.
 */
#include "odx/core/chosen_file.h"

#include <filesystem>
#include <system_error>

#include "platform/dos/error.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"

namespace odx {

std::string FullPath(std::string_view chosen) {
    const dos::Resolved found = dos::ResolvePath(chosen, dos::Lookup::Existing);
    if (found.error != dos::kOk) {
        return std::string(chosen);
    }
    const std::filesystem::path path(found.path);
    std::error_code error;
    // Only the folder is made canonical, so the last component stays as ResolvePath gave it; a
    // bare name takes "." as its folder.
    const std::filesystem::path folder = std::filesystem::canonical(
        path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), error);
    if (error) {
        return std::string(chosen);
    }
    return (folder / path.filename()).string();
}

std::string RequestedName(std::string_view fullPath, std::string_view workingFolder) {
    // Without a separator cut is npos, so cut + 1 wraps to 0 and folder is empty.
    const std::size_t cut = fullPath.rfind('/');
    const std::string_view folder = fullPath.substr(0, cut + 1);
    if (cut != std::string_view::npos &&
        dos::EqualNoCase(folder, std::string(workingFolder) + "/")) {
        return std::string(fullPath.substr(cut + 1));
    }
    return std::string(fullPath);
}

}  // namespace odx
