#pragma once
// logtot from its command line to its exit status.

#include <string>
#include <vector>

#include "logtot/services.h"

namespace logtot {

// `arguments` as the program got them, its own path first. Runs the setup dialogue for
// "/SETUP" and an analysis run otherwise. Returns 0 when the run finishes; a file fault ends it
// with the fault's message and the fault's classic error number as the status.
int Run(const std::vector<std::string>& arguments, Services services);

}  // namespace logtot
