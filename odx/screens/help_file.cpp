/*
 * Tries up to three places in turn and stops at the first help file that loads.
 */
#include "odx/screens/help_file.h"

#include "platform/dos/error.h"
#include "platform/dos/resolve.h"

namespace odx {

kit::HelpFile LoadHelpFile(const std::string& programFolder) {
    const std::string places[] = {
        kHelpFileName,
        programFolder + "/" + kHelpFileName,
        programFolder + "/../share/kestrel/" + kHelpFileName,
    };
    kit::HelpFile file;
    for (const std::string& place : places) {
        const dos::Resolved found = dos::ResolvePath(place, dos::Lookup::Existing);
        // A file that is found but fails to load does not end the search.
        if (found.error == dos::kOk && kit::HelpFile::Load(found.path, &file)) {
            break;
        }
    }
    return file;
}

}  // namespace odx
