#include "logtot/analysis.h"

#include "logtot/configuration.h"
#include "logtot/files.h"
#include "logtot/log_pass.h"
#include "logtot/month_prompt.h"
#include "logtot/reports.h"

namespace logtot {
namespace {

void ShowTitle(console::Console& console) {
    console.ClearScreen();
    console::WriteLine(console, "LOGTOT - Kestrel Log Analyzer  v1.0  (FREEWARE)");
    console::WriteLine(console);
    console::WriteLine(console, "Syntax: LOGTOT [/OPTIONS]");
    console::WriteLine(console);
    console::WriteLine(console, "               /SETUP - Run Configuration Program");
    console::WriteLine(console);
    console::WriteLine(console);
}

}  // namespace

Status RunAnalysis(Services services) {
    console::Console& console = services.console;
    Configuration configuration;
    if (Status status = ReadConfiguration(services.environment, configuration); !status.ok()) {
        return status;
    }
    dos::File log;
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
    if (configuration.outputChoice == "2") {
        return WriteFileReport(services, tally, configuration.outputPath);
    }
    ShowScreenReport(console, tally);
    return Done();
}

}  // namespace logtot
