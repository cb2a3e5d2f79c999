#pragma once
// The install screen on the real terminal: the PC screen is opened for it and the terminal put
// back as it was when it ends.

#include "platform/dos/environment.h"
#include "scrtidy/program.h"

namespace scrtidy {

class TerminalInstallScreen final : public InstallScreen {
  public:
    explicit TerminalInstallScreen(const dos::Environment& environment)
        : environment_(environment) {}
    InstallOutcome Run(const SettingsRecord& record, const std::string& programFile) override;

  private:
    const dos::Environment& environment_;
};

}  // namespace scrtidy
