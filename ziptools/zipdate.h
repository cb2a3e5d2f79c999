#pragma once
// zipdate: gives each ZIP archive named on the command line (or every *.ZIP of the current
// folder) the date and time of its newest entry, and prints one line per archive.

#include <ostream>
#include <string>
#include <vector>

#include "platform/dos/environment.h"

namespace ziptools {

// The specification used without arguments: the current folder followed by "*.ZIP".
std::string CurrentFolderSpecification();

// Treats the specifications in order; gives the exit status.
int RunZipdate(const std::vector<std::string>& specifications, std::ostream& out, std::ostream& err,
               const dos::Environment& environment = dos::SystemEnvironment());

}  // namespace ziptools
