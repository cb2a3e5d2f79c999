/*
 * Runs the install menu only when standard input and output are both terminals and the terminal
 * opens; otherwise the caller gets NoScreen with a message and the menu never starts. The devices
 * come from the open terminal, so the menu must finish before Close.
 */
#include "scrtidy/terminal_install_screen.h"

#include <unistd.h>

#include "platform/pc/terminal.h"
#include "scrtidy/install_menu.h"

namespace scrtidy {

InstallOutcome TerminalInstallScreen::Run(const SettingsRecord& record,
                                          const std::string& programFile) {
    std::string error = "not a terminal";
    const bool interactive = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
    const auto terminal = interactive ? pc::Terminal::Open({}, &error) : nullptr;
    if (!terminal) {
        InstallOutcome outcome;
        outcome.next = InstallOutcome::Next::NoScreen;
        outcome.message = error;
        return outcome;
    }
    pc::Devices devices = terminal->devices();
    const InstallOutcome outcome =
        RunInstallMenu(devices, record, programFile, {environment_, dos::SystemFiles()});
    terminal->Close();
    return outcome;
}

}  // namespace scrtidy
