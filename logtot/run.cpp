/*
 * Chooses setup or analysis from the command tail and turns the resulting status into an exit
 * status.
 */
#include "logtot/run.h"

#include "logtot/analysis.h"
#include "logtot/command_tail.h"
#include "logtot/configuration.h"

namespace logtot {

int Run(const std::vector<std::string>& arguments, Services services) {
    const Status status =
        AsksForSetup(CommandTail(arguments)) ? RunSetup(services) : RunAnalysis(services);
    // Flushed on success too, and ahead of the error text, so that earlier output comes first.
    services.console.Flush();
    if (status.ok()) {
        return 0;
    }
    console::EndLine(services.console);
    services.console.WriteError(std::string(dos::FaultMessage(*status.fault)) + "\n");
    return dos::FaultExitStatus(*status.fault);
}

}  // namespace logtot
