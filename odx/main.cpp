// odx: the full-screen editor of a version-2 dialing directory.

#include <cstdio>
#include <string>
#include <vector>

#include "odx/screens/startup.h"
#include "platform/dos/signals.h"
#include "platform/pc/terminal.h"

// Signals are set up before the terminal is opened. If opening fails, the reason goes to stderr
// and the exit code is 1.
int main(int argc, char** argv) {
    dos::SetUpSignals();
    std::string error;
    const auto terminal = pc::Terminal::Open({}, &error);
    if (!terminal) {
        std::fprintf(stderr, "odx: %s\n", error.c_str());
        return 1;
    }
    // The program's name is left out of the arguments. The terminal must outlive this call, which
    // works on its devices.
    return odx::RunOdx(std::vector<std::string>(argv + 1, argv + argc), terminal->devices());
}
