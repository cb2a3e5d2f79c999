/*
 * Drives a program inside a tmux session and checks how it shares the terminal with a child it
 * starts. The child is a small shell script that saves the terminal modes and the line it read as
 * note files in the run's folder. The checks compare those notes with each other and search the
 * tmux screen for text that must or must not be there. One scenario runs the program under an
 * interactive bash and stops it with Ctrl-Z, the other runs it directly as the session's command.
 */
#include "platform/pc/testing/child_in_tmux.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/pc/testing/tmux_session.h"
#include "platform/pc/testing/wait_for_file.h"

namespace pc::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReady = "child reads";
constexpr const char* kPrompt = "job-shell$";

// A fixed wait, for checks that something does not appear: there is no text to wait for then.
void Settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

// Takes the steps; false (after a failed check) when a screen does not come.
bool Take(TmuxSession& session, const std::vector<Step>& steps) {
    // Each step waits for its text before sending its keys, so no key goes out before the screen
    // it is meant for. Empty keys make a step a pure wait, which is how WaitFor uses it.
    for (const Step& step : steps) {
        std::string seen;
        if (!session.WaitFor(step.shown, &seen)) {
            ADD_FAILURE() << "waiting for \"" << step.shown << "\":\n" << seen;
            return false;
        }
        if (!step.keys.empty()) {
            session.Send(step.keys);
        }
    }
    return true;
}

bool WaitFor(TmuxSession& session, const std::string& text) {
    return Take(session, {{text, ""}});
}

// Notes left by an earlier run would satisfy the file checks at once. Removing one that does not
// exist is no error.
void RemoveNotes(const fs::path& folder) {
    for (const char* note : {"before", "during", "resumed", "line", "after"}) {
        fs::remove(folder / note);
    }
}

// The child has started: on a cleared screen, without the program's screen or the user's
// shell output, and with the modes the program found.
void ExpectChildOnAClearedScreen(TmuxSession& session, const ChildRun& run,
                                 const std::string& shellOutput) {
    const std::string screen = session.Screen();
    EXPECT_EQ(screen.find(run.program_text), std::string::npos) << screen;
    EXPECT_EQ(screen.find(shellOutput), std::string::npos) << screen;
    // tmux reports 0 here when the pane is on the normal screen.
    EXPECT_EQ(session.Format("#{alternate_on}"), "0");
}

// Enter ends the child's line; the program's screen comes back.
void ExpectLineReadAndProgramBack(TmuxSession& session, const ChildRun& run) {
    session.Type("typed line");
    session.Send("Enter");
    EXPECT_EQ(WaitForFile(fs::path(run.folder) / "line").value_or("none"), "typed line\n")
        << session.Screen();
    std::string seen;
    EXPECT_TRUE(session.WaitFor(run.shown_after, &seen)) << seen;
}

// Builds shell text to put before a command: the setting A=1 becomes "export 'A=1'; ". A setting
// must not contain a single quote, which would end the quoting early.
std::string Environment(const ChildRun& run) {
    std::string settings;
    for (const std::string& setting : run.environment) {
        settings += "export '" + setting + "'; ";
    }
    return settings;
}

}  // namespace

// The order of the script's lines matters: "during" is written before the ready text, so seeing
// that text means the modes are saved. "resumed" is written only after the read returns, and
// "line" comes last.
void WriteLineReader(const std::string& path, const std::string& notes) {
    const fs::path folder = notes;
    std::ofstream(path) << "#!/bin/sh\n"
                        << "stty -g > '" << (folder / "during").string() << "'\n"
                        << "echo " << kReady << "\n"
                        << "read line\n"
                        << "stty -g > '" << (folder / "resumed").string() << "'\n"
                        << "echo \"$line\" > '" << (folder / "line").string() << "'\n";
    fs::permissions(path, fs::perms::owner_all);
}

void ExpectChildStopsAndContinuesWithTheProgram(const ChildRun& run) {
    const fs::path folder = run.folder;
    RemoveNotes(folder);
    TmuxOptions options;
    options.folder = run.folder;
    options.term = run.term;
    options.environment = {std::string("PS1=") + kPrompt + " ", "HISTFILE=/dev/null"};
    options.pause_after_keys = std::chrono::milliseconds(80);
    TmuxSession session("exec bash --norc --noprofile -i", options);
    ASSERT_TRUE(WaitFor(session, kPrompt));
    const std::string shellOutput = "earlier shell output";
    // "before" is a relative name, so the shell has to be in the run's folder for the later read
    // to find it. It is saved just ahead of the command, as the modes the program itself finds.
    session.Type("echo " + shellOutput + "; " + Environment(run) + "stty -g > before; " +
                 run.command);
    session.Send("Enter");
    ASSERT_TRUE(Take(session, run.to_child));
    ASSERT_TRUE(WaitFor(session, kReady));
    ExpectChildOnAClearedScreen(session, run, shellOutput);

    session.Send("C-z");
    ASSERT_TRUE(WaitFor(session, "Stopped"));
    Settle();
    EXPECT_EQ(session.Screen().find(run.program_text), std::string::npos) << session.Screen();
    session.Type("fg");
    session.Send("Enter");
    // After fg the child is still in its read, so the program must not have drawn its screen yet.
    Settle();
    EXPECT_EQ(session.Screen().find(run.program_text), std::string::npos) << session.Screen();
    ExpectLineReadAndProgramBack(session, run);

    ASSERT_TRUE(Take(session, run.to_end));
    ASSERT_TRUE(WaitFor(session, kPrompt));
    session.Type("stty -g > after");
    session.Send("Enter");
    const std::string before = ReadFile(folder / "before");
    // Keeps the comparisons below from passing on empty notes.
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(ReadFile(folder / "during"), before);
    EXPECT_EQ(ReadFile(folder / "resumed"), before);
    // Only "after" is waited for, as its command has just been typed; the child wrote the others
    // before its line was seen.
    EXPECT_EQ(WaitForFile(folder / "after").value_or("none"), before);
}

void ExpectCtrlZWithoutJobControlChangesNothing(const ChildRun& run) {
    RemoveNotes(run.folder);
    TmuxOptions options;
    options.folder = run.folder;
    options.term = run.term;
    options.environment = run.environment;
    options.pause_after_keys = std::chrono::milliseconds(80);
    // No interactive shell stands between tmux and the program here, so nothing would report a
    // stop or continue it with fg.
    TmuxSession session(run.command, options);
    ASSERT_TRUE(Take(session, run.to_child));
    ASSERT_TRUE(WaitFor(session, kReady));
    session.Send("C-z");
    Settle();
    EXPECT_EQ(session.Screen().find(run.program_text), std::string::npos) << session.Screen();
    ExpectLineReadAndProgramBack(session, run);
    // No "before" is saved in this scenario, so the child's two notes are compared with each
    // other.
    EXPECT_EQ(ReadFile(fs::path(run.folder) / "resumed"),
              ReadFile(fs::path(run.folder) / "during"));
    ASSERT_TRUE(Take(session, run.to_end));
}

}  // namespace pc::testing
