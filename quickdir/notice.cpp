/*
 * Shows a modal notice: the box is sized from the lines, and it stays up until one key has been
 * read.
 */
#include "quickdir/notice.h"

#include "platform/kit/window.h"
#include "platform/pc/keys.h"
#include "quickdir/colours.h"
#include "quickdir/messages.h"

namespace quickdir {

void ShowNotice(kit::Kit& kit, const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    // Three lines ask for height 7: they take rows 0 to 2, row 3 stays empty and the prompt goes
    // on row 4.
    kit::Window box(kit, kit::Centred(count + 4, 56),
                    {kit::Border::Double, kErrorBox, kErrorBox, true});
    for (int i = 0; i < count; ++i) {
        box.Write(i, 1, lines[static_cast<size_t>(i)]);
    }
    box.Write(count + 1, 0, kPressAnyKey);
    kit.screen().ShowCursor(false);
    // A mouse click counts as Enter while this object lives, so clicking also ends the wait below.
    const pc::MouseScope click(kit.keyboard(), pc::ClickIsKey(pc::key::kEnter));
    kit.keyboard().ReadKey();
}

}  // namespace quickdir
