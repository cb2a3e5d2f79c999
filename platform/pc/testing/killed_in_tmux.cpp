/*
 * Runs the command in a new tmux session for each signal, steps it to the wanted screen, and
 * signals the program from the test process. Two files in the folder carry the result from the
 * pane's shell back to the checks. The file under test is written anew before each run and
 * compared after it.
 */
#include "platform/pc/testing/killed_in_tmux.h"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include <gtest/gtest.h>

#include "platform/pc/testing/tmux_session.h"
#include "platform/pc/testing/wait_for_file.h"

namespace pc::testing {
namespace {

constexpr const char* kStatusFile = ".after-signal-status";
constexpr const char* kModesFile = ".after-signal-modes";

void ExpectKillGivesTheTerminalBack(const std::string& command, const std::filesystem::path& folder,
                                    int signal, const std::vector<Step>& steps) {
    // Notes left by the SIGTERM run would otherwise pass for those of the SIGHUP run.
    std::filesystem::remove(folder / kStatusFile);
    std::filesystem::remove(folder / kModesFile);
    TmuxOptions options;
    options.folder = folder;
    // The modes are written before the status, so once the status file is complete the modes can
    // be read without waiting.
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
    // A shell reports death by signal as 128 plus its number: 143 for SIGTERM (15), 129 for SIGHUP
    // (1).
    EXPECT_EQ(WaitForFile(folder / kStatusFile).value_or("none"),
              std::to_string(128 + signal) + "\n");
    const std::string modes = ReadFile(folder / kModesFile);
    // stty prints "-icanon" when the mode is off; the leading space keeps that from matching.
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
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the program starts.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        ExpectKillGivesTheTerminalBack(command, folder, signal, steps);
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

}  // namespace pc::testing
