/*
 * Sets up signals before anything else, then builds the context and hands it with the command tail
 * to RunScrtidy, whose result is the exit code.
 */
#include "platform/console/stream_console.h"
#include "platform/dos/folders.h"
#include "platform/dos/signals.h"
#include "scrtidy/console_output.h"
#include "scrtidy/program.h"
#include "scrtidy/terminal_install_screen.h"

// `stream` is declared before `console`, which is built on it, and so outlives it.
int main(int argc, char** argv) {
    dos::SetUpSignals();
    console::StreamConsole stream;
    scrtidy::ConsoleOutput console(stream);
    scrtidy::TerminalInstallScreen install(dos::SystemEnvironment());
    scrtidy::ProgramContext context{console, dos::SystemEnvironment(), install,
                                    scrtidy::EmbeddedRecord(), dos::ProgramPath()};
    return scrtidy::RunScrtidy(scrtidy::CommandTail(argc, argv), context);
}
