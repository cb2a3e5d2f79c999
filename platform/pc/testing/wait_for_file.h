#pragma once
// Files that a program or a shell in tmux writes for a test to read back.

#include <filesystem>
#include <optional>
#include <string>

namespace pc::testing {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The file's bytes once it has been written, or nothing within five seconds.
std::optional<std::string> WaitForFile(const std::filesystem::path& path);

}  // namespace pc::testing
