#pragma once
// The command line of the area code changer: old-file new-file old-area new-area.

#include <cstdio>
#include <string>
#include <vector>

namespace acswap {

struct arguments {
    std::string old_file;  // the version-1 directory read, upper case
    std::string new_file;  // the copy written, upper case
    std::string old_area;  // "1-nnn"
    std::string new_area;  // "1-nnn"
};

void syntax(std::FILE* out);

// Checks the four arguments, in order: the old name (at most 76 characters; ".DIR" is added to
// a name without any dot) and that its file exists, the new name likewise, then the two area
// codes. The two names must not lead to one file. Prints the first fault found and gives -1;
// otherwise fills `args` and gives 0. No file is opened.
int get_args(const std::vector<std::string>& argv, arguments& args, std::FILE* out);

}  // namespace acswap
