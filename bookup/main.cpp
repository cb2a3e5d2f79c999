#include <cstdio>

#include "bookup/bookup.h"
#include "platform/cli/standard_options.h"
#include "platform/console/terminal_output.h"
#include "platform/dos/signals.h"

int main(int argc, char** argv) {
    if (const auto status = cli::AnswerHelpOrVersion(argc, argv, "bookup", bookup::SyntaxText())) {
        return *status;
    }
    console::ShowCp437OnTerminals();
    dos::SetUpSignals();
    return bookup::RunBookup({argv + 1, argv + argc}, stdout);
}
