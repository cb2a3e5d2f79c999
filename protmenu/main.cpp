// protmenu: the protocol menu. Takes no arguments.

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/dos/environment.h"
#include "platform/dos/signals.h"
#include "platform/pc/terminal.h"
#include "protmenu/protocol_menu.h"

int main() {
    dos::SetUpSignals();
    pc::TerminalOptions options;
    options.default_colours = true;
    std::string error;
    const auto terminal = pc::Terminal::Open(options, &error);
    // Open leaves its reason in error when it returns null; the menu is then not started and the
    // exit status is 1.
    if (!terminal) {
        std::fprintf(stderr, "protmenu: %s\n", error.c_str());
        return 1;
    }
    // terminal stays owned by main, so the devices remain valid until the menu returns.
    return protmenu::RunProtocolMenu(terminal->devices(), dos::SystemEnvironment(), std::cout);
}
