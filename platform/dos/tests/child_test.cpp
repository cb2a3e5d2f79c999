/*
 * Pins how a DOS command line becomes a child process: the tail is turned into shell arguments,
 * the interpreter is picked from the environment, and a program is looked up, started and waited
 * for. Variables come from a MapEnvironment that the test fills, so the caller's own settings do
 * not decide the outcome. What ran is judged by its exit code and output file, and what did not by
 * its StartFailure.
 */
#include "platform/dos/child.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

TEST(InterpreterArguments, MapsTheCommandTail) {
    using Args = std::vector<std::string>;
    // The switch counts in either case and the blanks round it go, so " /c  dir" leaves just
    // "dir". An empty tail gives no arguments at all rather than "-c" with an empty command.
    EXPECT_EQ(InterpreterArguments("/C echo hi"), (Args{"-c", "echo hi"}));
    EXPECT_EQ(InterpreterArguments(" /c  dir"), (Args{"-c", "dir"}));
    EXPECT_EQ(InterpreterArguments(""), Args{});
    EXPECT_EQ(InterpreterArguments("exit 3"), (Args{"-c", "exit 3"}));
}

TEST(CommandInterpreter, ComspecThenShellThenBinSh) {
    MapEnvironment environment;
    EXPECT_EQ(CommandInterpreter(environment), "/bin/sh");
    environment.Set("SHELL", "/bin/bash");
    EXPECT_EQ(CommandInterpreter(environment), "/bin/bash");
    // SHELL is still set here, so this shows COMSPEC winning over it, not merely being read.
    environment.Set("COMSPEC", "/bin/dash");
    EXPECT_EQ(CommandInterpreter(environment), "/bin/dash");
}

TEST(RunChild, RunsInItsFolderWithRedirectionAndGivesTheExitCode) {
    testing::TempFolder folder;
    folder.Write("input", "typed text\n");
    MapEnvironment environment{{"PATH", "/usr/bin:/bin"}, {"MARK", "seen"}};
    ChildSpec spec;
    spec.program = "sh";
    // One line proves four settings: `read` needs the redirected input, MARK the given
    // environment, `pwd` the folder, and 7 must come back unchanged.
    spec.arguments = {"-c", "read line; echo \"$line $MARK $(pwd)\"; exit 7"};
    spec.folder = folder.path();
    spec.standardInput = folder / "input";
    spec.standardOutput = folder / "output";
    spec.environment = &environment;
    const ChildResult result = RunChild(spec);
    EXPECT_EQ(result.failure, StartFailure::None);
    EXPECT_EQ(result.exitCode, 7);
    EXPECT_EQ(folder.Read("output"), "typed text seen " + folder.path() + "\n");
}

TEST(RunChild, SaysWhyAProgramCouldNotStart) {
    testing::TempFolder folder;
    const std::string plain = folder.Write("plain", "not a program");
    MapEnvironment environment{{"PATH", folder.path()}};
    ChildSpec spec;
    spec.environment = &environment;
    spec.program = folder / "missing";
    EXPECT_EQ(RunChild(spec).failure, StartFailure::NotFound);
    // Without a slash the name is looked for on PATH, which holds only this folder; the failure
    // must be the same as for a full path.
    spec.program = "missing-program";
    EXPECT_EQ(RunChild(spec).failure, StartFailure::NotFound);
    spec.program = plain;
    EXPECT_EQ(RunChild(spec).failure, StartFailure::NotExecutable);
}

TEST(RunThroughInterpreter, UsesComspecAndReportsAMissingOne) {
    MapEnvironment environment{{"COMSPEC", "/bin/sh"}};
    EXPECT_EQ(RunThroughInterpreter("/C exit 4", environment).exitCode, 4);
    // A COMSPEC that names nothing here is an error of its own: there is no falling back to
    // /bin/sh.
    environment.Set("COMSPEC", "C:\\COMMAND.COM");
    EXPECT_EQ(RunThroughInterpreter("/C exit 4", environment).failure, StartFailure::NotFound);
}

TEST(FindProgram, LooksInTheFirstFolderThenPathWithoutRegardToCase) {
    testing::TempFolder first;
    testing::TempFolder onPath;
    const std::string inPath = onPath.Write("pkzip.exe", "#!/bin/sh\n");
    chmod(inPath.c_str(), 0755);
    MapEnvironment environment{{"PATH", onPath.path()}};
    // `first` is still empty, so the search goes on to PATH and returns the name as the disk
    // spells it, in lower case.
    EXPECT_EQ(FindProgram("PKZIP.EXE", environment, first.path()), inPath);
    const std::string local = first.Write("PKZIP.EXE", "#!/bin/sh\n");
    chmod(local.c_str(), 0755);
    EXPECT_EQ(FindProgram("PKZIP.EXE", environment, first.path()), local);
    EXPECT_EQ(FindProgram("other", environment), std::nullopt);
}

}  // namespace
}  // namespace dos
