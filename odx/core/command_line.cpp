/*
 * Folds the classified arguments, last to first, into one CommandLine; an illegal one sets a flag
 * and the scan goes on.
 */
#include "odx/core/command_line.h"

#include "platform/cli/arguments.h"
#include "platform/dos/names.h"

namespace odx {
namespace {

void ApplyOption(const std::string& option, CommandLine& line) {
    // An option of one character has no letter; '\0' sends it to the illegal branch.
    const char letter = option.size() > 1 ? dos::UpperChar(option[1]) : '\0';
    if (letter == 'M') {
        line.monochrome = true;
    } else if (letter == 'Q') {
        line.quiet = true;
    } else {
        line.illegalArgument = true;
    }
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Needed because fileName already holds the default and cannot show whether a name was given.
    // For A.DIR B.DIR the scan takes B.DIR and flags A.DIR.
    bool named = false;
    const std::vector<cli::Argument> classified = cli::ClassifyArguments(arguments);
    for (auto argument = classified.rbegin(); argument != classified.rend(); ++argument) {
        if (argument->option) {
            ApplyOption(argument->text, line);
        } else if (named) {
            line.illegalArgument = true;
        } else {
            line.fileName = dos::UpperCase(argument->text);
            named = true;
        }
    }
    return line;
}

}  // namespace odx
