/*
 * Keeps a selected line and a top line for a scrolling list, and translates keys and mouse presses
 * into movement. Select is where selected_ gets set, and it holds it within the list and inside
 * the visible rows. Move works through Select and Draw reads the result. KeysFor leaves the list
 * as it is and returns keys that bring the bar to the pressed line once they are fed to Move.
 */
#include "platform/kit/bar_list.h"

#include <algorithm>

#include "platform/pc/keys.h"

namespace kit {

BarList::BarList(const Rect& area, int count, Look look)
    : area_(area), count_(count), look_(look) {}

void BarList::Select(int index) {
    // With no lines the upper bound for std::clamp would be -1, below the lower one, which is
    // undefined.
    if (count_ == 0) {
        return;
    }
    selected_ = std::clamp(index, 0, count_ - 1);
    int rows = area_.height();
    if (selected_ < top_) {
        top_ = selected_;
    } else if (selected_ >= top_ + rows) {
        top_ = selected_ - rows + 1;
    }
}

bool BarList::Move(uint16_t key) {
    using namespace pc::key;
    if (count_ == 0) {
        return false;
    }
    int page = std::max(1, area_.height());
    switch (key) {
        case kUp:
            Select(selected_ == 0 ? count_ - 1 : selected_ - 1);
            return true;
        case kDown:
            Select(selected_ == count_ - 1 ? 0 : selected_ + 1);
            return true;
        case kPgUp:
            top_ = std::max(0, top_ - page);
            Select(selected_ - page);
            return true;
        case kPgDn:
            top_ = std::max(0, std::min(top_ + page, count_ - page));
            Select(selected_ + page);
            return true;
        case kHome:
            Select(0);
            return true;
        case kEnd:
            Select(count_ - 1);
            return true;
        default:
            return false;
    }
}

void BarList::Draw(pc::Screen& screen, const std::function<std::string(int)>& line) const {
    int width = area_.width();
    int bar = look_.bar_width > 0 ? std::min(look_.bar_width, width) : width;
    for (int row = 0; row < area_.height(); ++row) {
        int index = top_ + row;
        std::string text = index < count_
                               ? std::string(static_cast<size_t>(look_.indent), ' ') + line(index)
                               : std::string();
        text.resize(static_cast<size_t>(width), ' ');
        int screen_row = area_.top + row;
        screen.Write(screen_row, area_.left, text, look_.text_attribute);
        // In an empty list selected_ and the first index are both 0, so the count is checked to
        // keep the bar away.
        if (index == selected_ && index < count_) {
            screen.Paint(screen_row, area_.left, bar, look_.bar_attribute);
        }
    }
}

std::vector<uint16_t> BarList::KeysFor(const pc::MouseEvent& event, pc::DoubleClick& clicks,
                                       int64_t tick, MouseRules rules) const {
    if (event.action != pc::MouseEvent::Action::Press) {
        return {};
    }
    if (event.Wheel()) {
        return {event.button == pc::MouseEvent::Button::WheelUp ? pc::key::kUp : pc::key::kDown};
    }
    if (event.button != pc::MouseEvent::Button::Left) {
        return {};
    }
    const bool inside = event.row >= area_.top && event.row <= area_.bottom &&
                        event.column >= area_.left && event.column <= area_.right;
    const int line = top_ + event.row - area_.top;
    if (!inside || line >= count_) {
        return !inside && rules.outside_is_esc ? std::vector<uint16_t>{pc::key::kEsc}
                                               : std::vector<uint16_t>{};
    }
    const int distance = line - selected_;
    std::vector<uint16_t> keys(static_cast<size_t>(distance < 0 ? -distance : distance),
                               distance < 0 ? pc::key::kUp : pc::key::kDown);
    // Press stands first in the condition so that it is told of the click even when click_chooses
    // alone would decide.
    if (clicks.Press(event, tick) || rules.click_chooses) {
        keys.push_back(pc::key::kEnter);
    }
    return keys;
}

}  // namespace kit
