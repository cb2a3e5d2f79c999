#pragma once
// LOGTOT.CFG and the setup dialogue that writes it.
//
// The file holds three lines, each ended by CR LF, written exactly as typed: the log path, the
// output choice and the output path. A run reads them back as three items.

#include <string>

#include "logtot/services.h"
#include "logtot/status.h"

namespace logtot {

struct Configuration {
    std::string logPath;       // slot 1: the terminal program's call log
    std::string outputChoice;  // slot 2: "2" gives the file report, anything else the screen
    std::string outputPath;    // slot 3: the report file, or "N/A"
};

// The file's bytes for a configuration.
std::string ConfigurationBytes(const Configuration& configuration);

// Asks the three questions, writes LOGTOT.CFG in the current folder and says so.
Status RunSetup(Services services);

// Reads the configuration from the current folder; anything after the third item is ignored.
Status ReadConfiguration(const dos::Environment& environment, Configuration& configuration);

}  // namespace logtot
