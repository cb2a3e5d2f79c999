#pragma once
// The two forms of the report: page by page on the screen, or into the report file.

#include <string>

#include "logtot/services.h"
#include "logtot/status.h"
#include "logtot/tally.h"
#include "platform/console/console.h"

namespace logtot {

// How many entries a screen page shows before the first pause.
constexpr int kPageLines = 18;

// Shows both lists with their headings and pauses, and the closing lines.
void ShowScreenReport(console::Console& console, const Tally& tally);

// The report file's bytes.
std::string FileReport(const Tally& tally);

// Writes the report file and shows where it went, with the closing lines.
Status WriteFileReport(Services services, const Tally& tally, const std::string& path);

}  // namespace logtot
