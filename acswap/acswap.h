#pragma once
// acswap old-file new-file old-area new-area: copies a version-1 dialing directory to a new
// file, dropping the old area code from the numbers that begin with it and giving local numbers
// the new one. The old file is never changed. Messages go to `out`.

#include <cstdio>
#include <string>
#include <vector>

namespace acswap {

// `argv` are the command-line arguments after the program name. Gives the exit status: 0 when
// the new file was written, 1 on any failure.
int run(const std::vector<std::string>& argv, std::FILE* out);

}  // namespace acswap
