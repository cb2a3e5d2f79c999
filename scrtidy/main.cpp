#include "platform/dos/folders.h"
#include "scrtidy/program.h"
#include "scrtidy/standard_console.h"

namespace {

// The install screen comes with the full-screen layer.
class NoInstallScreen final : public scrtidy::InstallScreen {
  public:
    scrtidy::InstallOutcome Run(const scrtidy::SettingsRecord&, const std::string&) override {
        return {};
    }
};

}  // namespace

int main(int argc, char** argv) {
    scrtidy::StandardConsole console;
    NoInstallScreen install;
    scrtidy::ProgramContext context{console, dos::SystemEnvironment(), install,
                                    scrtidy::EmbeddedRecord(), dos::ProgramPath()};
    return scrtidy::RunScrtidy(scrtidy::CommandTail(argc, argv), context);
}
