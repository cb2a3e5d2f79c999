#include "fldcopy/run.h"
#include "platform/console/stream_console.h"

int main(int argc, char** argv) {
    console::StreamConsole console;
    return fldcopy::Run({argv, argv + argc},
                        {console, console::SystemClock(), dos::SystemEnvironment()});
}
