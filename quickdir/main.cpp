/*
 * Sets up signals, opens the terminal and runs the editor on it, or prints the error and exits
 * with 1.
 */
#include <cstdio>
#include <string>

#include "platform/dos/signals.h"
#include "platform/pc/terminal.h"
#include "quickdir/quickdir.h"

int main(int argc, char** argv) {
    dos::SetUpSignals();
    std::string error;
    auto terminal = pc::Terminal::Open({}, &error);
    if (!terminal) {
        std::fprintf(stderr, "quickdir: %s\n", error.c_str());
        return 1;
    }
    return quickdir::Run(terminal->devices(), {argv + 1, argv + argc});
}
