#pragma once
// The command line: options M (monochrome) and Q (quiet) and one directory file name.
//
// An option begins with "-", or with "/" when it is no absolute path (cli::IsOption), and only
// its second character counts; after "--" every argument is a name. The arguments are
// examined from the last to the first: the first file name met is the file, every further one
// is illegal, as is any other option. An illegal argument does not stop the program; it is
// reported once the screen is up.

#include <string>
#include <vector>

namespace odx {

constexpr const char* kDefaultFileName = "KESTRL.DIR";

struct CommandLine {
    std::string fileName = kDefaultFileName;  // upper-cased
    bool monochrome = false;
    bool quiet = false;
    bool illegalArgument = false;
};

// `arguments` excludes the program's own name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace odx
