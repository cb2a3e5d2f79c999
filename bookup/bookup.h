#pragma once
// bookup inputfile [outputfile]: converts a version-1 dialing directory into a version-2 one.
// When the output takes the input's name, the input is first kept as BASE.$IR in the current
// folder. Every message goes to `out`; the run always ends with status 0.

#include <cstdio>
#include <string>
#include <vector>

namespace bookup {

void ProgramInfo(std::FILE* out);
void ProgramSyntax(std::FILE* out);
// The usage text that ProgramSyntax prints.
std::string SyntaxText();

// `arguments` are the command-line arguments after the program name. Returns the exit status.
int RunBookup(const std::vector<std::string>& arguments, std::FILE* out);

}  // namespace bookup
