#pragma once
// An analysis run: the configuration and the log opened, the title screen, the month, the log
// pass and the report.

#include "logtot/services.h"
#include "logtot/status.h"

namespace logtot {

Status RunAnalysis(Services services);

}  // namespace logtot
