#pragma once
// The question for the month to total.

#include <string>

#include "logtot/status.h"
#include "platform/console/clock.h"
#include "platform/console/console.h"

namespace logtot {

// The current month as the prompt offers it: MM/YY.
std::string DefaultMonth(console::CalendarDate today);

// Asks until a reply of exactly 5 characters is given; a reply whose numeric value is 0 (an
// empty one among them) stands for the default. Only the end of the input ends it otherwise.
Status AskMonth(console::Console& console, console::CalendarDate today, std::string& reply);

}  // namespace logtot
