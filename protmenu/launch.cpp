#include "protmenu/launch.h"

#include "platform/dos/child.h"
#include "platform/dos/folders.h"
#include "platform/dos/resolve.h"

namespace protmenu {
namespace {

void LaunchDirectly(const Command& command, const dos::Environment& environment) {
    const dos::Resolved program =
        dos::ResolvePath(command.program, dos::Lookup::Existing, environment);
    if (program.error != 0) {
        return;
    }
    dos::ChildSpec spec;
    spec.program =
        program.path.starts_with('/') ? program.path : dos::CurrentFolder() + "/" + program.path;
    spec.arguments = SplitTail(command.tail);
    spec.environment = &environment;
    dos::RunChild(spec);
}

}  // namespace

void EnterFolder(std::string_view directory, const dos::Environment& environment) {
    if (directory.empty()) {
        return;
    }
    const dos::Resolved folder = dos::ResolvePath(directory, dos::Lookup::Existing, environment);
    if (folder.error == 0) {
        dos::ChangeFolder(folder.path);
    }
}

void Launch(const Command& command, const dos::Environment& environment) {
    if (command.throughInterpreter) {
        dos::RunThroughInterpreter(command.tail, environment);
    } else {
        LaunchDirectly(command, environment);
    }
}

void LaunchShell(const dos::Environment& environment) {
    dos::RunThroughInterpreter("", environment);
}

std::vector<std::string> SplitTail(std::string_view tail) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : tail) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

}  // namespace protmenu
