#pragma once
// fldcopy from its command line to its exit status.

#include <string>
#include <vector>

#include "platform/console/clock.h"
#include "platform/console/console.h"
#include "platform/dos/environment.h"

namespace fldcopy {

struct Services {
    console::Console& console;
    const console::Clock& clock;
    const dos::Environment& environment;
};

// The usage text, with the build date in its second line.
std::string UsageText();

// `arguments` as the program got them, its own path first. Returns the exit status: 0 after a
// complete copy, 1 for the usage text and for every failure.
int Run(const std::vector<std::string>& arguments, Services services);

}  // namespace fldcopy
