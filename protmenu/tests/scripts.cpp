/*
 * Writes a shell script that appends its own file name, its working directory and its arguments to
 * a marker file, for a test to read back.
 */
#include "protmenu/tests/scripts.h"

#include <filesystem>

namespace protmenu::testing {

std::string WriteRecorder(const dos::testing::TempFolder& folder, const std::string& name,
                          const std::string& marker) {
    const std::string label = std::filesystem::path(name).filename().string();
    const std::string path = folder.Write(
        name, "#!/bin/sh\n{ echo \"" + label +
                  " in $(pwd)\"; for a in \"$@\"; do echo \"[$a]\"; done; } >> '" + marker + "'\n");
    // Without the execute bit the script could not be started by its path.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

}  // namespace protmenu::testing
