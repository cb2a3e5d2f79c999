#include "scrtidy/command_line.h"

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
    if (upper.starts_with("/I")) {
        return {Action::Install, {}, false};
    }
    Command command{Action::Format, upper, false};
    if (command.name.front() == '*') {
        command.fast = true;
        command.name.erase(0, 1);
    }
    return command;
}

Command ParseRunName(std::string_view typed) {
    Command command{Action::Format, std::string(typed), false};
    if (!command.name.empty() && command.name.front() == '*') {
        command.fast = true;
        command.name.erase(0, 1);
    }
    return command;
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
    const std::string withExtension = name + ".KSC";
    if (Exists(withExtension, environment)) {
        return withExtension;
    }
    return std::nullopt;
}

}  // namespace scrtidy
