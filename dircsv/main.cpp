#include <csignal>

#include "dircsv/command_line.h"
#include "dircsv/dircsv.h"
#include "platform/cli/standard_options.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "dircsv", dircsv::kUsage)) {
        return *status;
    }
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the size limit fails and is reported
    return dircsv::RunDircsv({argv + 1, argv + argc}, {});
}
