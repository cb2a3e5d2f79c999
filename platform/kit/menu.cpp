/*
 * Runs a vertical menu as a loop of draw, read key and act, until an item is chosen or an allowed
 * Esc ends it. The bar list sees each key first; what it leaves is tried as Esc, then Enter, then
 * a hot key. An item with a sub-menu runs a second Menu from inside Run, so nesting is plain
 * recursion and the innermost result passes out through each level unchanged. The starting id is
 * handed down too, so each level can place its bar on the way to that item.
 */
#include "platform/kit/menu.h"

#include <algorithm>
#include <memory>

#include "platform/kit/bar_list.h"
#include "platform/kit/mask.h"
#include "platform/kit/window.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

// A group answers for the items below it, at any depth; its own id is not looked at.
bool HoldsId(const MenuItem& item, int id) {
    if (item.submenu.empty()) {
        return item.id == id;
    }
    return std::any_of(item.submenu.begin(), item.submenu.end(),
                       [id](const MenuItem& sub) { return HoldsId(sub, id); });
}

}  // namespace

Menu::Menu(const Rect& frame, std::vector<MenuItem> items, MenuStyle style)
    : frame_(frame), items_(std::move(items)), style_(std::move(style)) {}

int Menu::StartIndex(int start_id) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (HoldsId(items_[i], start_id)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int Menu::HotItem(uint16_t key, int from, bool* only) const {
    uint8_t typed = UpperAscii(pc::key::Character(key));
    // This return leaves `only` unset, so a caller may read it only when the result is not -1.
    if (typed == 0) {
        return -1;
    }
    int count = static_cast<int>(items_.size());
    int found = -1;
    int matches = 0;
    // Starts one past the bar and goes right round, so a repeated press moves on and a lone match
    // under the bar is still found. With 5 items and from 3 the order is 4, 0, 1, 2, 3.
    for (int step = 1; step <= count; ++step) {
        int i = (from + step) % count;
        if (items_[i].hot_key != 0 && UpperAscii(items_[i].hot_key) == typed) {
            found = found < 0 ? i : found;
            ++matches;
        }
    }
    *only = matches == 1;
    return found;
}

void Menu::Draw(Kit& kit, const BarList& bar) const {
    bar.Draw(kit.screen(), [this](int i) { return items_[i].text; });
    if (style_.hot_attribute == 0) {
        return;
    }
    Rect in = style_.border == Border::None ? frame_ : frame_.Inside();
    for (int row = 0; row < in.height(); ++row) {
        int index = bar.top() + row;
        // The selected row is left out so that the bar keeps its single colour.
        if (index >= static_cast<int>(items_.size()) || items_[index].hot_key == 0 ||
            index == bar.selected()) {
            continue;
        }
        const std::string& text = items_[index].text;
        for (size_t c = 0; c < text.size(); ++c) {
            if (UpperAscii(text[c]) == UpperAscii(items_[index].hot_key)) {
                // The 1 is the blank before the text: inside a frame whose left is 31, the first
                // letter stands in column 33.
                kit.screen().Paint(in.top + row, in.left + 1 + static_cast<int>(c), 1,
                                   style_.hot_attribute);
                break;
            }
        }
    }
}

std::optional<int> Menu::Choose(Kit& kit, int index, int start_id) {
    MenuItem& item = items_[index];
    if (item.submenu.empty()) {
        return item.id;
    }
    MenuStyle sub_style = style_;
    sub_style.title.clear();
    // Esc must work in the sub-menu even when this menu refuses it, or there would be no way out
    // of a group opened by mistake.
    sub_style.allow_escape = true;
    Menu sub(item.submenu_frame, item.submenu, sub_style);
    return sub.Run(kit, start_id);
}

std::optional<int> Menu::Run(Kit& kit, int start_id) {
    if (items_.empty()) {
        return std::nullopt;
    }
    std::unique_ptr<Window> window;
    if (style_.border != Border::None) {
        window = std::make_unique<Window>(kit, frame_,
                                          WindowStyle{style_.border, style_.frame_attribute,
                                                      style_.text_attribute, style_.shadow});
        if (!style_.title.empty()) {
            window->Title(style_.title, style_.title_attribute);
        }
    }
    Rect in = style_.border == Border::None ? frame_ : frame_.Inside();
    BarList bar(in, static_cast<int>(items_.size()),
                {1, style_.bar_width, style_.text_attribute, style_.bar_attribute});
    bar.Select(StartIndex(start_id));
    pc::Cursor saved_cursor = kit.screen().cursor();
    kit.screen().ShowCursor(false);
    pc::DoubleClick clicks;
    // Declared after the bar and the click state it refers to, so that it is destroyed before
    // them.
    const pc::MouseScope mouse(kit.keyboard(), [&](const pc::MouseEvent& event) {
        return bar.KeysFor(event, clicks, kit.clock().Ticks(),
                           {.click_chooses = true, .outside_is_esc = true});
    });
    std::optional<int> result;
    for (;;) {
        Draw(kit, bar);
        uint16_t key = kit.ReadKey();
        if (bar.Move(key)) {
            continue;
        }
        if (key == pc::key::kEsc) {
            if (style_.allow_escape) {
                break;
            }
            // A refused Esc stops here and is not tried as a hot key.
            continue;
        }
        int chosen = -1;
        if (key == pc::key::kEnter) {
            chosen = bar.selected();
        } else {
            bool only = false;
            int hot = HotItem(key, bar.selected(), &only);
            if (hot >= 0) {
                bar.Select(hot);
                // A shared hot key only moves the bar; the loop then waits for Enter or another
                // press.
                chosen = only ? hot : -1;
            }
        }
        if (chosen < 0) {
            continue;
        }
        // Shows the bar on the chosen item before a sub-menu opens over it; a frameless menu also
        // leaves this picture behind.
        Draw(kit, bar);
        result = Choose(kit, chosen, start_id);  // Esc in a sub-menu cancels this one too
        break;
    }
    kit.screen().SetCursor(saved_cursor);
    return result;
}

}  // namespace kit
