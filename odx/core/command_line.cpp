#include "odx/core/command_line.h"

#include "platform/dos/names.h"

namespace odx {
namespace {

bool IsOption(const std::string& argument) {
    return !argument.empty() && (argument[0] == '/' || argument[0] == '-');
}

void ApplyOption(const std::string& option, CommandLine& line) {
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
    bool named = false;
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
        if (IsOption(*argument)) {
            ApplyOption(*argument, line);
        } else if (named) {
            line.illegalArgument = true;
        } else {
            line.fileName = dos::UpperCase(*argument);
            named = true;
        }
    }
    return line;
}

}  // namespace odx
