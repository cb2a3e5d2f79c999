#pragma once
// The pass over the call log: its size, the running count of bytes read, and the tally.

#include "logtot/status.h"
#include "logtot/tally.h"
#include "platform/console/clock.h"
#include "platform/console/console.h"
#include "platform/dos/file.h"

namespace logtot {

// Shows the "Log Size:" line, reads every record and counts those of the tally's month, and
// closes the log. The "Processing:" count is shown in place at a pace that does not slow the
// pass where the console is a terminal, and once, at the end, where it is not; the last count
// shown is the exact total either way.
Status RunLogPass(console::Console& console, const console::Clock& clock, dos::File& log,
                  Tally& tally);

}  // namespace logtot
