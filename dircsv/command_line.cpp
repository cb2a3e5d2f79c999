/*
 * Turns the argument list into a CommandLine or a short problem text. The command is read first,
 * because it decides whether --all is known and how many names are right. One pass then sorts the
 * other words into options and names, and the names are counted last, when all of them are in.
 */
#include "dircsv/command_line.h"

namespace dircsv {
namespace {

constexpr std::string_view kCodesOption = "--codes";

bool ReadCommand(const std::string& word, Command& command) {
    if (word == "export" || word == "import") {
        command = word == "export" ? Command::Export : Command::Import;
        return true;
    }
    return false;
}

// Takes the option at `at` (moving past its value); false with the problem when it is none.
bool ReadOption(const std::vector<std::string>& arguments, std::size_t& at, CommandLine& line,
                std::string& problem) {
    const std::string& word = arguments[at];
    // With import, --all falls through to the last branch and is reported as an unknown option.
    if (word == "--all" && line.command == Command::Export) {
        line.all = true;
    } else if (word == kCodesOption && at + 1 < arguments.size()) {
        // Moving at here keeps the caller's loop from reading the value again as a name. The next
        // word is taken whatever it looks like, so --codes --all names a file called --all.
        line.codes = arguments[++at];
    } else if (word.starts_with(std::string(kCodesOption) + "=")) {
        // The option has 7 characters and the equals sign one more, so --codes=A.csv yields A.csv
        // from position 8.
        line.codes = word.substr(kCodesOption.size() + 1);
    } else {
        problem = word == kCodesOption ? "--codes needs a file name" : "unknown option " + word;
        return false;
    }
    return true;
}

bool NamesFit(const CommandLine& line) {
    const std::size_t count = line.names.size();
    return line.command == Command::Export ? count == 1 || count == 2 : count == 2;
}

}  // namespace

const char* const kUsage =
    "Usage: dircsv export DIRECTORY [OUTPUT.csv] [--all] [--codes CODES.csv]\n"
    "       dircsv import INPUT.csv DIRECTORY [--codes CODES.csv]\n";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::string& problem) {
    CommandLine line;
    if (arguments.empty() || !ReadCommand(arguments[0], line.command)) {
        problem = arguments.empty() ? "no command" : "unknown command " + arguments[0];
        return std::nullopt;
    }
    bool options = true;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& word = arguments[at];
        // Only the first -- is dropped; after it, every word is a name, even one that starts with
        // two dashes.
        if (options && word == "--") {
            options = false;
        } else if (options && word.starts_with("--")) {
            if (!ReadOption(arguments, at, line, problem)) {
                return std::nullopt;
            }
        } else {
            line.names.push_back(word);
        }
    }
    if (!NamesFit(line)) {
        problem = "wrong number of file names";
        return std::nullopt;
    }
    return line;
}

}  // namespace dircsv
