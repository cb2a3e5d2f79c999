/*
 * Gives Run the real console, clock and environment; its result becomes the exit status.
 */
#include "fldcopy/run.h"
#include "platform/console/stream_console.h"
#include "platform/dos/signals.h"

int main(int argc, char** argv) {
    dos::SetUpSignals();
    console::StreamConsole console;
    // The argument list still starts with argv[0].
    return fldcopy::Run({argv, argv + argc},
                        {console, console::SystemClock(), dos::SystemEnvironment()});
}
