#pragma once
// An analysis run: the configuration and the log opened, the title screen, the month, the log
// pass and the report.

#include <string>

#include "logtot/services.h"
#include "logtot/status.h"

namespace logtot {

Status RunAnalysis(Services services);

// The title and usage lines that open an analysis run, each with a line end.
std::string UsageText();

}  // namespace logtot
