#include "platform/pc/testing/killed_in_tmux.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/pc/testing/tmux_session.h"

namespace pc::testing {
namespace {

constexpr const char* kStatusFile = ".after-signal-status";
constexpr const char* kModesFile = ".after-signal-modes";

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file's text once the shell has written it, or nothing within five seconds.
std::optional<std::string> WaitForFile(const std::filesystem::path& path) {
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::filesystem::exists(path)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return Read(path);
        }
    }
    return std::nullopt;
}

void ExpectKillGivesTheTerminalBack(const std::string& command, const std::filesystem::path& folder,
                                    int signal, const std::vector<Step>& steps) {
    std::filesystem::remove(folder / kStatusFile);
    std::filesystem::remove(folder / kModesFile);
    TmuxOptions options;
    options.folder = folder;
    TmuxSession session(
        command + "; status=$?; stty -a > " + kModesFile + "; echo $status > " + kStatusFile,
        options);
    for (const Step& step : steps) {
        ASSERT_TRUE(session.WaitFor(step.shown)) << step.shown;
        if (!step.keys.empty()) {
            session.Send(step.keys);
        }
    }
    const std::string pid = session.ProgramPid();
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(kill(std::stoi(pid), signal), 0);
    EXPECT_EQ(WaitForFile(folder / kStatusFile).value_or("none"),
              std::to_string(128 + signal) + "\n");
    const std::string modes = Read(folder / kModesFile);
    EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
    EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
    EXPECT_EQ(session.Format("#{alternate_on}"), "0");
}

}  // namespace

void ExpectKillsGiveTheTerminalBackAndKeepTheFile(const std::string& command,
                                                  const std::string& folder,
                                                  const std::string& file, const std::string& bytes,
                                                  const std::vector<Step>& steps) {
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        ExpectKillGivesTheTerminalBack(command, folder, signal, steps);
        EXPECT_EQ(Read(path), bytes);
    }
}

}  // namespace pc::testing
