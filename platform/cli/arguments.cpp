/*
 * Sorts command-line words into options and names by their spelling and, for a word whose only
 * slash is the leading one, by a look at the file system.
 */
#include "platform/cli/arguments.h"

#include <sys/stat.h>

namespace cli {
namespace {

bool Exists(std::string_view path) {
    struct stat status;
    // lstat does not follow links, so a dangling symbolic link still counts as existing and its
    // name stays a path.
    return ::lstat(std::string(path).c_str(), &status) == 0;
}

}  // namespace

bool IsSlashOption(std::string_view argument) {
    return argument.starts_with('/') && argument.find('/', 1) == std::string_view::npos &&
           !Exists(argument);
}

bool IsOption(std::string_view argument) {
    return argument.starts_with('-') || IsSlashOption(argument);
}

std::vector<Argument> ClassifyArguments(const std::vector<std::string>& arguments) {
    std::vector<Argument> classified;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        classified.push_back({argument, !optionsEnded && IsOption(argument)});
    }
    return classified;
}

}  // namespace cli
