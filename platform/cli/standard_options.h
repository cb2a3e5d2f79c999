#pragma once
// `--help` and `--version`, answered as GNU programs answer them, by every program.

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// When the first argument is exactly "--help" or "--version", prints `help` or
// "PROGRAM (Kestrel tools) VERSION" and a line end on standard output and returns the exit
// status (0, or 1 when standard output could not be written). Otherwise returns nothing and the
// program goes on as usual; no file or terminal has been touched either way.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, std::string_view program,
                                       std::string_view help);

// The help of a program that has no usage text of its own: "Usage: PROGRAM ARGUMENTS", a line
// end and a line naming the manual page.
std::string Synopsis(std::string_view program, std::string_view arguments);

// The version line: "PROGRAM (Kestrel tools) 1.0.0".
std::string VersionLine(std::string_view program);

}  // namespace cli
