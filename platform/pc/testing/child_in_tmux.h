#pragma once
// A child program that a full-screen program runs, met as a user meets it in tmux: stopped
// with Ctrl-Z and continued with fg under a shell with job control, or given Ctrl-Z where
// there is none. The child is a script that reads a line; the checks are that it still reads
// it with Enter, that the program neither draws nor changes the terminal's modes meanwhile,
// that the child starts on a cleared screen, and that the program's screen comes back after.

#include <string>
#include <vector>

#include "platform/pc/testing/killed_in_tmux.h"

namespace pc::testing {

struct ChildRun {
    std::string command;  // runs the program, in `folder`
    std::string folder;
    std::string term;
    std::vector<std::string> environment;  // NAME=value settings for the program
    std::vector<Step> to_child;            // from the program's start to the child's start
    std::string program_text;              // shown by the program's screen, never by the child's
    std::string shown_after;               // the program's screen once the child has ended
    std::vector<Step> to_end;              // from there to the program's end
};

// Writes the child script, an executable shell script, at `path`: it notes the terminal's
// modes, shows "child reads", reads a line and notes the modes and the line, in files in
// `notes` (the ChildRun's folder).
void WriteLineReader(const std::string& path, const std::string& notes);

// With a shell with job control: Ctrl-Z while the child reads stops the child and the
// program together, fg continues both, the child reads its line, and the terminal's modes
// before, during (before and after the stop) and after the program are the same.
void ExpectChildStopsAndContinuesWithTheProgram(const ChildRun& run);

// Without job control (the program's process group is orphaned, as under `sh -c`): Ctrl-Z
// while the child reads changes nothing, and the child reads its line.
void ExpectCtrlZWithoutJobControlChangesNothing(const ChildRun& run);

}  // namespace pc::testing
