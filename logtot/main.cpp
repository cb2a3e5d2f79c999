/*
 * Answers a request for help or the version without starting a run; otherwise the result of Run,
 * given the real console, clock and files, is the exit status.
 */
#include "logtot/analysis.h"
#include "logtot/run.h"
#include "platform/cli/standard_options.h"
#include "platform/console/stream_console.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "logtot", logtot::UsageText())) {
        return *status;
    }
    console::StreamConsole console;
    return logtot::Run({argv, argv + argc}, {console, console::SystemClock(),
                                             dos::SystemEnvironment(), dos::SystemFiles()});
}
