#pragma once
// Starting what an entry names, and the shell. The menu waits for each; neither the start nor
// the exit code is checked, so a program that cannot start simply does not run.

#include <string>
#include <string_view>

#include "platform/dos/environment.h"
#include "protmenu/run_plan.h"

namespace protmenu {

// Makes the entry's directory current. The DOS name is found without regard to case and a
// drive goes through its KESTREL_DRIVE_ setting; a drive alone ("D:") is the drive's folder.
// An empty name, or one that leads nowhere, leaves the current folder as it is.
void EnterFolder(std::string_view directory, const dos::Environment& environment);

// A direct run takes the program file from the current folder and hands it the tail split as
// a DOS C program's start-up code split it (command_tail.h). A run through the interpreter
// finds the program in the current folder, then along PATH, and hands the interpreter the
// program quoted and the tail as the entry gives it.
void Launch(const Command& command, const dos::Environment& environment);

// The command interpreter with an empty tail, for the user to type commands in.
void LaunchShell(const dos::Environment& environment);

}  // namespace protmenu
