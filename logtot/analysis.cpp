/*
 * Carries out one analysis from configuration to report, handing the first failing status back to
 * the caller. The log pass fills a tally for the chosen month, and that tally is what either
 * report is made from.
 */
#include "logtot/analysis.h"

#include "logtot/configuration.h"
#include "logtot/files.h"
#include "logtot/log_pass.h"
#include "logtot/month_prompt.h"
#include "logtot/reports.h"

namespace logtot {
namespace {

// Shared by the title screen and the usage text, so a change here alters both.
constexpr const char* kTitleLines[] = {
    "LOGTOT - Kestrel Log Analyzer  v1.0  (FREEWARE)",   "", "Syntax: LOGTOT [/OPTIONS]", "",
    "               /SETUP - Run Configuration Program",
};

void ShowTitle(console::Console& console) {
    console.ClearScreen();
    for (const char* line : kTitleLines) {
        console::WriteLine(console, line);
    }
    console::WriteLine(console);
    console::WriteLine(console);
}

}  // namespace

std::string UsageText() {
    std::string text;
    for (const char* line : kTitleLines) {
        text.append(line).append("\n");
    }
    return text;
}

Status RunAnalysis(Services services) {
    console::Console& console = services.console;
    Configuration configuration;
    if (Status status = ReadConfiguration(services.environment, configuration); !status.ok()) {
        return status;
    }
    dos::File log;
    // Opened before the title is shown, so a missing log ends the run without clearing the screen
    // or asking for a month.
    if (Status status = OpenForReading(configuration.logPath, services.environment, log);
        !status.ok()) {
        return status;
    }
    ShowTitle(console);
    std::string reply;
    if (Status status = AskMonth(console, services.clock.Today(), reply); !status.ok()) {
        return status;
    }
    Tally tally(MonthFromReply(reply));
    if (Status status = RunLogPass(console, services.clock, log, tally); !status.ok()) {
        return status;
    }
    // Only exactly "2" selects the file; an empty or unknown choice falls to the screen.
    if (configuration.outputChoice == "2") {
        return WriteFileReport(services, tally, configuration.outputPath);
    }
    ShowScreenReport(console, tally);
    return Done();
}

}  // namespace logtot
