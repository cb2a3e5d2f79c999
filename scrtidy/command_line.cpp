/*
 * Turns the arguments into a Command and looks up the script it names. ParseArguments joins the
 * arguments with CommandTail and either takes the whole tail as a name or leaves it to
 * ParseCommandTail; a name goes through NameCommand on both paths. FindScript is a separate step
 * that asks the file system.
 */
#include "scrtidy/command_line.h"

#include "platform/cli/arguments.h"
#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/names.h"
#include "platform/dos/search.h"

namespace scrtidy {
namespace {

bool Exists(const std::string& name, const dos::Environment& environment) {
    constexpr std::uint8_t kEverything = dos::kHidden | dos::kSystem | dos::kDirectory;
    return !name.empty() && dos::FindFiles(name, kEverything, environment).error == dos::kOk;
}

// A name, in the case given; a leading "*" asks for the fast option and is removed.
Command NameCommand(std::string name) {
    Command command{Action::Format, std::move(name), false};
    if (!command.name.empty() && command.name.front() == '*') {
        command.fast = true;
        // One star is removed: "**A" leaves the name "*A".
        command.name.erase(0, 1);
    }
    return command;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Command ParseCommandTail(std::string_view tail) {
    const std::string upper = dos::UpperCase(TrimBlanks(tail));
    if (upper.empty()) {
        return {Action::Usage, {}, false};
    }
    // Tested after the change to capitals, so "/i" counts too, and a tail such as "/INFO" is also
    // taken as the install option.
    if (upper.starts_with("/I")) {
        return {Action::Install, {}, false};
    }
    return NameCommand(upper);
}

Command ParseArguments(int argc, const char* const* argv) {
    const bool ended = argc > 1 && std::string_view(argv[1]) == "--";
    // Dropping one argument leaves "--" in the program name's place, argv[0], which CommandTail
    // skips.
    if (ended) {
        --argc;
        ++argv;
    }
    const bool path = argc > 1 && argv[1][0] == '/' && !cli::IsSlashOption(argv[1]);
    const std::string tail = CommandTail(argc, argv);
    // A blank tail after "--" goes on to ParseCommandTail and gives Usage, while "-- /I" gives the
    // name "/I".
    if ((ended || path) && !TrimBlanks(tail).empty()) {
        return NameCommand(dos::UpperCase(TrimBlanks(tail)));
    }
    return ParseCommandTail(tail);
}

Command ParseRunName(std::string_view typed) {
    return NameCommand(std::string(typed));
}

std::string CommandTail(int argc, const char* const* argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            tail += ' ';
        }
        tail += argv[i];
    }
    return tail;
}

std::optional<std::string> FindScript(const std::string& name, bool tryExtension,
                                      const dos::Environment& environment) {
    if (Exists(name, environment)) {
        return name;
    }
    if (!tryExtension) {
        return std::nullopt;
    }
    // Added even to a name that has an extension: "A.TXT" is tried as "A.TXT.KSC".
    const std::string withExtension = name + ".KSC";
    if (Exists(withExtension, environment)) {
        return withExtension;
    }
    return std::nullopt;
}

}  // namespace scrtidy
