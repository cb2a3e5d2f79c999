#include <iostream>

#include "platform/cli/standard_options.h"
#include "platform/console/terminal_output.h"
#include "platform/dos/signals.h"
#include "ziptools/zipdate.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "zipdate",
                                                     cli::Synopsis("zipdate", "[FILE.ZIP]..."))) {
        return *status;
    }
    console::ShowCp437OnTerminals();
    dos::SetUpSignals();
    return ziptools::RunZipdate({argv + 1, argv + argc}, std::cout, std::cerr);
}
