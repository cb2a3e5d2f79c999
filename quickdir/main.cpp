#include <cstdio>
#include <string>

#include "platform/cli/standard_options.h"
#include "platform/pc/terminal.h"
#include "quickdir/quickdir.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "quickdir",
                                                     cli::Synopsis("quickdir", "[DIRECTORY]"))) {
        return *status;
    }
    std::string error;
    auto terminal = pc::Terminal::Open({}, &error);
    if (!terminal) {
        std::fprintf(stderr, "quickdir: %s\n", error.c_str());
        return 1;
    }
    return quickdir::Run(terminal->devices(), {argv + 1, argv + argc});
}
