#include "platform/pc/testing/killed_in_tmux.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace pc::testing {
namespace {

constexpr const char* kStatusFile = ".after-signal-status";
constexpr const char* kModesFile = ".after-signal-modes";

// The file's text once the shell has written it, or nothing within five seconds.
std::optional<std::string> WaitForFile(const std::filesystem::path& path) {
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::filesystem::exists(path)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream in(path);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return std::nullopt;
}

bool LineInputAndEcho(const std::string& modes) {
    return modes.find(" icanon") != std::string::npos && modes.find(" echo ") != std::string::npos;
}

}  // namespace

std::optional<AfterSignal> KillInTmux(const std::string& command, const std::string& folder,
                                      int signal, const std::function<bool(TmuxSession&)>& reach) {
    const std::filesystem::path status_file = std::filesystem::path(folder) / kStatusFile;
    const std::filesystem::path modes_file = std::filesystem::path(folder) / kModesFile;
    std::filesystem::remove(status_file);
    std::filesystem::remove(modes_file);
    TmuxOptions options;
    options.folder = folder;
    TmuxSession session(
        command + "; status=$?; stty -a > " + kModesFile + "; echo $status > " + kStatusFile,
        options);
    if (!reach(session)) {
        return std::nullopt;
    }
    const std::string pid = session.ProgramPid();
    if (pid.empty() || kill(std::stoi(pid), signal) != 0) {
        return std::nullopt;
    }
    const std::optional<std::string> status = WaitForFile(status_file);
    if (!status) {
        return std::nullopt;
    }
    AfterSignal after;
    after.status = status->substr(0, status->find('\n'));
    after.modes = WaitForFile(modes_file).value_or("");
    after.terminal_given_back =
        LineInputAndEcho(after.modes) && session.Format("#{alternate_on}") == "0";
    return after;
}

}  // namespace pc::testing
