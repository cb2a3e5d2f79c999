#include "fldcopy/run.h"
#include "platform/cli/standard_options.h"
#include "platform/console/stream_console.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "fldcopy", fldcopy::UsageText())) {
        return *status;
    }
    console::StreamConsole console;
    return fldcopy::Run({argv, argv + argc},
                        {console, console::SystemClock(), dos::SystemEnvironment()});
}
