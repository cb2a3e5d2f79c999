#include "protmenu/launch.h"

#include "platform/dos/child.h"
#include "platform/dos/command_tail.h"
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
    spec.arguments = dos::SplitCommandTail(command.tail);
    spec.environment = &environment;
    dos::RunChild(spec);
}

// The command interpreter's tail: "/C", the program and the entry's tail. The program is found
// as the DOS interpreter found it, in the current folder first, then along PATH, without regard
// to case; a name that leads to no file (a builtin of the shell, say) goes as it was typed.
// Quoted, the program field names one program whatever characters it holds.
std::string InterpreterTail(const Command& command, const dos::Environment& environment) {
    const std::string program = dos::FindProgram(command.program, environment, dos::CurrentFolder())
                                    .value_or(command.program);
    return "/C" + dos::QuoteForInterpreter(program) + " " + command.tail;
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
        dos::RunThroughInterpreter(InterpreterTail(command, environment), environment);
    } else {
        LaunchDirectly(command, environment);
    }
}

void LaunchShell(const dos::Environment& environment) {
    dos::RunThroughInterpreter("", environment);
}

}  // namespace protmenu
