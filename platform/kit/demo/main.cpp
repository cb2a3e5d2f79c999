/*
 * Opens the terminal, in monochrome when the first argument is -m, and runs the demo on its
 * devices; a failed open prints the reason and exits with 1.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kit/demo/demo.h"
#include "platform/pc/terminal.h"

int main(int argc, char** argv) {
    pc::TerminalOptions options;
    options.monochrome = argc > 1 && std::strcmp(argv[1], "-m") == 0;
    std::string error;
    auto terminal = pc::Terminal::Open(options, &error);
    if (!terminal) {
        std::fprintf(stderr, "kit_demo: %s\n", error.c_str());
        return 1;
    }
    return kit_demo::Run(terminal->devices());
}
