#pragma once
// The whole program from its command tail to its end: the sign-on line, usage, the formatting
// run and the install screen. Returns the exit status.
//
// Exit statuses: 0 after a run, the usage text or the install screen; 1 after a user error
// (no such file, a backup name that is the file's own, defaults that cannot be saved, no
// terminal for the install screen); on a
// failing file operation the classic number of its fault message.

#include <string>
#include <string_view>

#include "platform/dos/environment.h"
#include "scrtidy/command_line.h"
#include "scrtidy/console.h"
#include "scrtidy/settings.h"

namespace scrtidy {

// What a usage run shows: the title, "- usage" and the two usage lines, each with a line end.
std::string UsageText();

constexpr int kExitDone = 0;
constexpr int kExitUserError = 1;

// What the install screen ended with.
struct InstallOutcome {
    enum class Next {
        End,          // Q, or S with the defaults saved
        Format,       // R: format `run.name` with `record`, which is never saved
        Fault,        // S failed: `error` holds the DOS code
        NotSaveable,  // S found no single settings record in the program file
        NoScreen,     // the screen could not be opened: `message` says why
    } next = Next::End;
    Command run;
    SettingsRecord record{};
    int error = 0;
    std::string message;
};

class InstallScreen {
  public:
    virtual ~InstallScreen() = default;
    // Runs the screen over `record` for the program file `programFile`.
    virtual InstallOutcome Run(const SettingsRecord& record, const std::string& programFile) = 0;
};

struct ProgramContext {
    Console& console;
    const dos::Environment& environment;
    InstallScreen& install;
    SettingsRecord record;    // the record the program was started with
    std::string programPath;  // as the system reports it; may be empty
};

int RunScrtidy(const Command& command, ProgramContext& context);
// The same from a DOS command tail.
int RunScrtidy(std::string_view tail, ProgramContext& context);

// Ends the program on a failed file operation: shows the fault message and gives its status.
int EndWithFault(Console& console, int dosError);

}  // namespace scrtidy
