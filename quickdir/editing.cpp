/*
 * Loads the entry lines, then alternates between the pick list and the entry form until the user
 * confirms leaving or a fatal error ends the phase. The lines are not loaded again after an edit,
 * so the list keeps the texts it started with.
 */
#include "quickdir/editing.h"

#include <optional>
#include <vector>

#include "platform/kit/pick_list.h"
#include "platform/kit/window.h"
#include "quickdir/colours.h"
#include "quickdir/confirm.h"
#include "quickdir/edit_entry.h"
#include "quickdir/messages.h"
#include "quickdir/notice.h"
#include "quickdir/p_load.h"
#include "quickdir/title.h"

namespace quickdir {
namespace {

constexpr int kPathColumn = 2;

// The 0 is the starting line, so the bar is back on the first entry at each call, not on the one
// just edited.
std::optional<int> PickEntry(kit::Kit& kit, const std::vector<std::string>& lines) {
    return kit::RunPickList(kit, kit::PickListFrame(8, 14, 20, lines), lines, 0,
                            {.frame_attribute = kWindow,
                             .text_attribute = kWindow,
                             .bar_attribute = kBar,
                             .shadow = true,
                             .heading = kListHeading,
                             .heading_attribute = kHeading});
}

}  // namespace

int RunEditingPhase(kit::Kit& kit, const std::string& shown, const std::string& path) {
    DrawStatusBar(kit.screen(), kEditingStatus);
    // The path is written over the status bar, so the bar has to be drawn first.
    kit.screen().Write(kStatusRow, kPathColumn, shown, kStatusBar);
    kit::Window window(kit, kit::CentredAcross(1, 5, 41),
                       {kit::Border::Double, kWindow, kWindow, true});
    std::vector<std::string> lines;
    if (std::optional<Fatal> fatal = PLoadList(path, window, lines)) {
        ShowFatalBox(kit, *fatal);
        return 1;
    }
    if (lines.empty()) {
        ShowNotice(kit, {kNoEntries});
        return 1;
    }
    for (;;) {
        // PLoadList was given this window too, so it is cleared before the instruction goes in.
        window.Clear();
        window.Centre(1, kChooseEntry);
        const std::optional<int> line = PickEntry(kit, lines);
        if (!line) {
            if (AreYouSure(kit)) {
                return 0;
            }
            continue;
        }
        // The line number serves directly as the entry's index in the file, so the lines must stay
        // in file order with none left out.
        if (std::optional<Fatal> fatal = EditEntry(kit, path, static_cast<size_t>(*line))) {
            ShowFatalBox(kit, *fatal);
            return 1;
        }
    }
}

}  // namespace quickdir
