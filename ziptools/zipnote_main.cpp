#include <iostream>

#include "platform/cli/standard_options.h"
#include "ziptools/zipnote.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "zipnote",
                                                     cli::Synopsis("zipnote", "[LOGFILE]"))) {
        return *status;
    }
    return ziptools::RunZipnote({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
