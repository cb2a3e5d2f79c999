#pragma once
// Child programs and the command interpreter.
//
// The interpreter is $COMSPEC when set, else $SHELL, else /bin/sh. A DOS command tail
// "/C text" becomes the arguments "-c text". The caller hands the terminal over and back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/environment.h"

namespace dos {

enum class StartFailure {
    None,
    NotFound,
    NotExecutable,
    NoMemory,
    EnvironmentTooLarge,
    Other,
};

struct ChildSpec {
    std::string program;                       // a Linux path, or a name looked up on PATH
    std::vector<std::string> arguments;        // not counting the program's own name
    std::string folder;                        // where it runs; empty for the current folder
    std::string standardInput;                 // a file to read from; empty to inherit
    int standardInputHandle = -1;              // or an open descriptor to read from
    std::string standardOutput;                // a file to write to; empty to inherit
    const Environment* environment = nullptr;  // null for the process environment
};

struct ChildResult {
    StartFailure failure = StartFailure::None;
    int exitCode = 0;  // the child's exit status; 128 + N when signal N ended it
};

// Starts the child and waits for it. While it runs, Ctrl-C and Ctrl-\ reach only the child,
// and under job control this program stops when the child stops and continues it when it is
// continued itself.
ChildResult RunChild(const ChildSpec& spec);

std::string CommandInterpreter(const Environment& environment);

// "/C text" (any case) gives {"-c", "text"}; an empty tail gives no arguments (an interactive
// interpreter); any other tail is passed as one command.
std::vector<std::string> InterpreterArguments(std::string_view tail);

// Runs a DOS command tail through the command interpreter.
ChildResult RunThroughInterpreter(std::string_view tail, const Environment& environment,
                                  const std::string& folder = {});

// Finds a program by name without regard to case: first in `firstFolder` (when given), then in
// each folder of PATH.
std::optional<std::string> FindProgram(std::string_view name, const Environment& environment,
                                       const std::string& firstFolder = {});

}  // namespace dos
