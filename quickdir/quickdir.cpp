#include "quickdir/quickdir.h"

#include <cstdlib>

#include "dirfile/directory_file.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"
#include "platform/kit/kit.h"
#include "platform/pc/keys.h"
#include "quickdir/chooser.h"
#include "quickdir/editing.h"
#include "quickdir/messages.h"
#include "quickdir/notice.h"
#include "quickdir/title.h"

namespace quickdir {
namespace {

constexpr char kChooserWord[] = "KESTRL";

// Closes every window and shows the cursor again.
int Leave(kit::Kit& kit, int status) {
    kit.CloseAll();
    kit.screen().SetCursorShape(6, 7);
    kit.screen().ShowCursor(true);
    return status;
}

// Refuses a file that exists but is not a version-2 directory; true when it was refused. A
// file that cannot be found is left to the opening, which reports it.
bool Refused(kit::Kit& kit, const std::string& shown, const dos::Resolved& file) {
    if (file.error != 0) {
        return false;
    }
    switch (dirfile::RecognizeFile(file.path)) {
        case dirfile::FileKind::Version2:
            return false;
        case dirfile::FileKind::Version1:
            ShowNotice(kit, {kIsVersion1, shown, kConvertFirst, kNothingTouched});
            return true;
        case dirfile::FileKind::NotADirectory:
            ShowNotice(kit, {kNotVersion2, shown, kNothingTouched});
            return true;
    }
    return true;
}

}  // namespace

int Run(pc::Devices devices, const std::vector<std::string>& arguments) {
    kit::Kit kit(devices);
    kit.SetHelpKey(0);
    kit.SetHotKey(pc::key::Alt('x'), [&kit] { std::exit(Leave(kit, 1)); });
    ShowTitle(kit);
    // The argument is shown in upper case, but looked up as typed, so that of two files whose
    // names differ only in case the one named is opened.
    std::string name = arguments.empty() ? kChooserWord : arguments.front();
    std::string shown = dos::UpperCase(name);
    if (shown == kChooserWord) {
        const Choice choice = ChooseDirectory(kit);
        if (choice.end == ChooseEnd::Failed) {
            return Leave(kit, 1);
        }
        name = shown = choice.path;
    }
    if (!dos::HasExtension(name, "DIR")) {
        return Leave(kit, 0);
    }
    const dos::Resolved file = dos::ResolvePath(name, dos::Lookup::Existing);
    if (Refused(kit, shown, file)) {
        return Leave(kit, 1);
    }
    return Leave(kit, RunEditingPhase(kit, shown, file.path));
}

}  // namespace quickdir
