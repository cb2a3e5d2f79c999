#pragma once
// Options and file names on a Linux command line. The programs' options begin with "/" (or "-"),
// and so does every absolute path: an argument that begins with "/" is a path when it holds a
// further "/" or names an existing file or folder, and an option word otherwise. The first "--"
// ends the options, so that a file named "-x" or "/M" can be given.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Whether an argument that begins with "/" is an option word rather than a path: it holds no
// further "/" and names nothing that exists ("/M", "/SETUP"; not "/home/me/PHONES.DIR", "/tmp").
bool IsSlashOption(std::string_view argument);

// Whether an argument stands for an option: it begins with "-", or it is a slash option. What
// the option means (and whether it is known) is the program's own business.
bool IsOption(std::string_view argument);

struct Argument {
    std::string text;
    bool option = false;
};

// The arguments in their order, each marked option or not by `IsOption`; the first "--" is
// dropped and every argument after it is a name.
std::vector<Argument> ClassifyArguments(const std::vector<std::string>& arguments);

}  // namespace cli
