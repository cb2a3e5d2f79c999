#pragma once
// Runs a built program as a user's shell would, for the fault tables: in a folder, with its
// standard input fed from a text and its standard output and error gathered, and, when asked,
// under a file-size limit with SIGXFSZ at its default (as `ulimit -f` in a shell leaves it), so
// that only the program's own signal set-up keeps it alive past the limit. Under an
// OrdinaryUser the program runs as that user.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dos::testing {

struct ProgramRun {
    std::string program;  // a name in the build's bin folder, or a path
    std::vector<std::string> arguments;
    std::string folder;                            // where it runs
    std::string input;                             // its standard input
    std::optional<std::uint64_t> fileSizeLimit{};  // in bytes
};

struct ProgramEnd {
    int status = -1;     // the exit status, or 128 + N when signal N ended it
    std::string output;  // standard output and standard error, as they came
};

ProgramEnd RunProgram(const ProgramRun& run);

// The path of a program of the build (KESTREL_BIN_DIR).
std::string BuiltProgram(const std::string& name);

}  // namespace dos::testing
