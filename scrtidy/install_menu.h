#pragma once
// The install screen: shows the defaults held in the settings record, lets the user change
// them option by option, and saves them (S), runs a file with them unsaved (R) or quits (Q).

#include <string>

#include "platform/dos/environment.h"
#include "platform/dos/file_layer.h"
#include "platform/pc/devices.h"
#include "scrtidy/program.h"

namespace scrtidy {

// Rows of the screen, counted from 1 as its columns are: the sign-on line, the menu, and the
// line below it for prompts.
constexpr int kSignOnRow = 1;
constexpr int kFirstOptionRow = 2;  // line [1]; line [n] is on row n + 1
constexpr int kOptionMarkRow = 14;  // "[?] Option ..."
constexpr int kPromptRow = 15;

struct InstallPlace {
    const dos::Environment& environment;
    dos::FileLayer& files;
};

InstallOutcome RunInstallMenu(pc::Devices& pc, const SettingsRecord& record,
                              const std::string& programFile, const InstallPlace& place);

}  // namespace scrtidy
