#include <iostream>

#include "platform/cli/standard_options.h"
#include "platform/console/terminal_output.h"
#include "platform/dos/signals.h"
#include "ziptools/zipnote.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "zipnote",
                                                     cli::Synopsis("zipnote", "[LOGFILE]"))) {
        return *status;
    }
    console::ShowCp437OnTerminals();
    dos::SetUpSignals();
    return ziptools::RunZipnote({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
