#include <cstdio>

#include "acswap/acswap.h"
#include "acswap/messages.h"
#include "platform/cli/standard_options.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "acswap", acswap::syntax_text)) {
        return *status;
    }
    return acswap::run({argv + 1, argv + argc}, stdout);
}
