#include <iostream>

#include "platform/cli/standard_options.h"
#include "ziptools/zipdate.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "zipdate",
                                                     cli::Synopsis("zipdate", "[FILE.ZIP]..."))) {
        return *status;
    }
    return ziptools::RunZipdate({argv + 1, argv + argc}, std::cout, std::cerr);
}
