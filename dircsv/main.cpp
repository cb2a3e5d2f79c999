/*
 * Answers help and version requests first, then sets up signals and runs the tool on its
 * arguments.
 */
#include "dircsv/command_line.h"
#include "dircsv/dircsv.h"
#include "platform/cli/standard_options.h"
#include "platform/dos/signals.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "dircsv", dircsv::kUsage)) {
        return *status;
    }
    dos::SetUpSignals();
    return dircsv::RunDircsv({argv + 1, argv + argc}, {});
}
