#include "scrtidy/terminal_install_screen.h"

#include "platform/pc/terminal.h"
#include "scrtidy/install_menu.h"

namespace scrtidy {

InstallOutcome TerminalInstallScreen::Run(const SettingsRecord& record,
                                          const std::string& programFile) {
    std::string error;
    const auto terminal = pc::Terminal::Open({}, &error);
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
