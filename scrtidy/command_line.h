#pragma once
// The command tail: SCRTIDY [*][drive:][\path\]filename[.ext], or SCRTIDY /I.

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/environment.h"

namespace scrtidy {

enum class Action { Usage, Install, Format };

struct Command {
    Action action = Action::Usage;
    std::string name;  // the file name in capitals, for Format
    bool fast = false;
};

// Blanks (code 32 only) are removed at both ends. Nothing left: usage. "/I" in any case at the
// head: the install screen, whatever follows. Anything else is the name, in capitals, blanks
// inside included; a leading "*" asks for the fast option and is removed.
Command ParseCommandTail(std::string_view tail);

// The Linux command line over the tail: after a first "--", or when the first argument is an
// absolute path (not a "/" option word, see cli::IsSlashOption), the whole tail is the name.
// Otherwise as ParseCommandTail of the joined arguments.
Command ParseArguments(int argc, const char* const* argv);

// Joins the program's arguments into the tail DOS would have handed it.
std::string CommandTail(int argc, const char* const* argv);

// The tail of the name typed at the install screen's R prompt: a leading "*" sets the fast
// option and is removed; the name is taken as typed.
Command ParseRunName(std::string_view typed);

// Looks the name up as given (hidden and read-only files and folders included) and then, when
// `tryExtension`, with ".KSC" appended. Returns the DOS name that was found.
std::optional<std::string> FindScript(const std::string& name, bool tryExtension,
                                      const dos::Environment& environment);

std::string_view TrimBlanks(std::string_view text);

}  // namespace scrtidy
