#include <cstdio>

#include "bookup/bookup.h"
#include "platform/cli/standard_options.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "bookup", bookup::SyntaxText())) {
        return *status;
    }
    return bookup::RunBookup({argv + 1, argv + argc}, stdout);
}
