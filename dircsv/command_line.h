#pragma once
// dircsv's command line:
//   dircsv export DIRECTORY [OUTPUT.csv] [--all] [--codes CODES.csv]
//   dircsv import INPUT.csv DIRECTORY [--codes CODES.csv]
// Options may stand anywhere after the command; "--" ends them.

#include <optional>
#include <string>
#include <vector>

namespace dircsv {

enum class Command { Export, Import };

struct CommandLine {
    Command command = Command::Export;
    std::vector<std::string> names;  // the file names, in order
    bool all = false;
    std::optional<std::string> codes;
};

extern const char* const kUsage;

// Nothing, with the reason in `problem`, on a usage error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::string& problem);

}  // namespace dircsv
