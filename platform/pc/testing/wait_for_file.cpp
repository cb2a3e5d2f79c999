/*
 * Reads whole files as bytes, and polls for one by reading it afresh until its text ends in a
 * newline.
 */
#include "platform/pc/testing/wait_for_file.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace pc::testing {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> WaitForFile(const std::filesystem::path& path) {
    // 100 rounds of 50 ms make the five seconds; the pause comes first, even for a file already
    // there.
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::string text = ReadFile(path); text.ends_with('\n')) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace pc::testing
