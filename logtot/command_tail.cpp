/*
 * Rebuilds the command tail from the arguments and tests it for the setup option.
 */
#include "logtot/command_tail.h"

#include <algorithm>

#include "platform/dos/names.h"

namespace logtot {

std::string CommandTail(const std::vector<std::string>& arguments) {
    std::string tail;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        tail += ' ';
        tail += arguments[i];
    }
    return tail;
}

bool AsksForSetup(std::string_view tail) {
    // For an all-blank tail the search gives npos; min turns that into removing everything.
    tail.remove_prefix(std::min(tail.find_first_not_of(' '), tail.size()));
    return dos::UpperCase(tail) == "/SETUP";
}

}  // namespace logtot
