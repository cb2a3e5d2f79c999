/*
 * Shows lines in a window and loops over draw and read until Enter, or an allowed Esc, returns.
 * The window, the bar and the mouse handler are locals, so each way out releases them in reverse
 * order, the handler before the bar it refers to. The frame is worked out separately and passed in
 * by the caller.
 */
#include "platform/kit/pick_list.h"

#include <algorithm>

#include "platform/kit/bar_list.h"
#include "platform/kit/window.h"
#include "platform/pc/keys.h"

namespace kit {

Rect PickListFrame(int top, int left, int bottom, const std::vector<std::string>& lines) {
    size_t longest = 0;
    for (const std::string& line : lines) {
        longest = std::max(longest, line.size());
    }
    // The two border columns surround the text: with left 14 and a longest line of 10 the right
    // edge is 25, leaving columns 15 to 24 inside.
    return {top, left, bottom, left + static_cast<int>(longest) + 1};
}

std::optional<int> RunPickList(Kit& kit, const Rect& frame, const std::vector<std::string>& lines,
                               int start, const PickListStyle& style) {
    if (lines.empty()) {
        return std::nullopt;
    }
    Window window(kit, frame,
                  {style.border, style.frame_attribute, style.text_attribute, style.shadow});
    if (!style.heading.empty()) {
        window.WriteOnBorder(Edge::Top, 1, style.heading, style.heading_attribute);
    }
    BarList bar(window.inside(), static_cast<int>(lines.size()),
                {0, 0, style.text_attribute, style.bar_attribute});
    bar.Select(start);
    kit.screen().ShowCursor(false);
    pc::DoubleClick clicks;
    const pc::MouseScope mouse(kit.keyboard(), [&](const pc::MouseEvent& event) {
        return bar.KeysFor(event, clicks, kit.clock().Ticks(), {});
    });
    for (;;) {
        bar.Draw(kit.screen(), [&lines](int i) { return lines[i]; });
        uint16_t key = kit.ReadKey();
        if (bar.Move(key)) {
            continue;
        }
        if (key == pc::key::kEnter) {
            return bar.selected();
        }
        // A refused Esc, like an unknown key, just goes round the loop again.
        if (key == pc::key::kEsc && style.allow_escape) {
            return std::nullopt;
        }
    }
}

}  // namespace kit
