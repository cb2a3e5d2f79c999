#pragma once
// dircsv: a dialing directory to CSV and back. `export` writes the entries (and with --codes
// the dialing codes) as CSV; `import` builds a version-2 directory from such CSV. Bad cells
// are reported all at once, and then nothing is written.

#include <cstdio>
#include <string>
#include <vector>

namespace dircsv {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Streams {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// `arguments` are the command-line arguments after the program name. Returns the exit status.
int RunDircsv(const std::vector<std::string>& arguments, const Streams& streams);

}  // namespace dircsv
