#pragma once
// The newest-entry stamp: gives an archive file the date and time of its newest entry.

#include <string>
#include <string_view>

#include "platform/dos/environment.h"
#include "ziptools/io_fault.h"

namespace ziptools {

struct StampResult {
    std::string key;  // the newest key; kNoEntryKey when no entry was read
    IoFault fault;
};

// Walks the archive at `path` (a DOS name) and sets the file's modification date and time to
// those of its newest entry, through a handle of its own. When no entry was read the file's
// stamp is left as it was. A failure to set the stamp is not reported.
StampResult StampNewest(std::string_view path,
                        const dos::Environment& environment = dos::SystemEnvironment());

}  // namespace ziptools
