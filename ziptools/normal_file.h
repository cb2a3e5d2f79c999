#pragma once
// The existence test that zipnote applies to names from its prompt and its log: a normal or
// read-only file of that name (not a folder, not a hidden file), found without regard to case.

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/environment.h"

namespace ziptools {

// The Linux path of the file `name` means, when it passes the test.
std::optional<std::string> FindNormalFile(std::string_view name,
                                          const dos::Environment& environment);

// As FindNormalFile, and the file must be a regular file: never a device or a pipe.
std::optional<std::string> FindRegularFile(std::string_view name,
                                           const dos::Environment& environment);

}  // namespace ziptools
