#pragma once
// Finding the help file, ODX.HLP.

#include <string>

#include "platform/dos/folders.h"
#include "platform/kit/help.h"

namespace odx {

constexpr const char* kHelpFileName = "ODX.HLP";

// ODX.HLP from the current folder, else from the program's own folder, else from the folder
// that installing puts it in (share/kestrel beside the program's bin folder); names are found
// without regard to case. An empty help file when none of them has it: F1 then shows the
// kit's notice that no help is available.
kit::HelpFile LoadHelpFile(const std::string& programFolder = dos::ProgramFolder());

}  // namespace odx
