#pragma once
// Files that a program or a shell in tmux writes for a test to read back.

#include <filesystem>
#include <optional>
#include <string>

namespace pc::testing {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The file's bytes once they end a line (the shell writes its notes a line at a time, and a
// file just made may still be empty), or nothing within five seconds.
std::optional<std::string> WaitForFile(const std::filesystem::path& path);

}  // namespace pc::testing
