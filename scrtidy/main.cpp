#include "platform/dos/folders.h"
#include "scrtidy/program.h"
#include "scrtidy/standard_console.h"
#include "scrtidy/terminal_install_screen.h"

int main(int argc, char** argv) {
    scrtidy::StandardConsole console;
    scrtidy::TerminalInstallScreen install(dos::SystemEnvironment());
    scrtidy::ProgramContext context{console, dos::SystemEnvironment(), install,
                                    scrtidy::EmbeddedRecord(), dos::ProgramPath()};
    return scrtidy::RunScrtidy(scrtidy::CommandTail(argc, argv), context);
}
