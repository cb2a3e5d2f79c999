/*
 * Ties the screen, keyboard, clock, speaker and display together for the kit's windows and forms.
 * Keys read through ReadKey or WaitKey pass Intercept first, which runs hot keys and opens help,
 * so callers see just the keys left over. Saved screen areas form a stack: SaveArea pushes the
 * cells and cursor, and RestoreArea puts them back newest first.
 */
#include "platform/kit/kit.h"

#include <algorithm>

#include "platform/pc/keys.h"

namespace kit {

Kit::Kit(pc::Devices devices) : devices_(devices), help_key_(pc::key::F(1)) {}

// Returns true when the key was used up here. Hot keys come first, so one set on the help key
// takes its place.
bool Kit::Intercept(uint16_t key) {
    auto hot = hot_keys_.find(key);
    if (hot != hot_keys_.end()) {
        auto action = hot->second;  // the action may change the hot keys
        action();
        return true;
    }
    // While help is open its key is passed on as an ordinary key, which lets ShowHelpWindow close
    // on it. A help key of 0 matches nothing.
    if (key != 0 && key == help_key_ && !in_help_) {
        ShowHelp();
        return true;
    }
    return false;
}

uint16_t Kit::ReadKey() {
    for (;;) {
        uint16_t key = devices_.keyboard.ReadKey();
        if (!Intercept(key)) {
            return key;
        }
    }
}

std::optional<uint16_t> Kit::WaitKey(int ticks) {
    const pc::MouseScope click(devices_.keyboard, pc::ClickIsKey(pc::key::kEnter));
    // The deadline is fixed once, so time spent in a hot key or help counts: of 18 ticks, a hot
    // key at tick 10 that takes 5 leaves 3.
    int64_t deadline = devices_.clock.Ticks() + ticks;
    for (;;) {
        int64_t left = deadline - devices_.clock.Ticks();
        if (left <= 0 || !devices_.keyboard.WaitForKey(static_cast<int>(left))) {
            return std::nullopt;
        }
        uint16_t key = devices_.keyboard.ReadKey();
        if (!Intercept(key)) {
            return key;
        }
    }
}

void Kit::SetHotKey(uint16_t key, std::function<void()> action) {
    hot_keys_[key] = std::move(action);
}

void Kit::RemoveHotKey(uint16_t key) {
    hot_keys_.erase(key);
}

void Kit::Beep() {
    devices_.speaker.Tone(beep_hz_, beep_length_);
}

void Kit::SetBeep(int frequency_hz, std::chrono::milliseconds length) {
    beep_hz_ = frequency_hz;
    beep_length_ = length;
}

void Kit::SetHelp(HelpFile file, HelpStyle style) {
    help_file_ = std::move(file);
    help_style_ = style;
}

int Kit::SetHelpCategory(int category) {
    int previous = help_category_;
    help_category_ = category;
    return previous;
}

void Kit::ShowHelp() {
    in_help_ = true;
    const HelpTopic* topic = help_file_ ? help_file_->Find(help_category_) : nullptr;
    ShowHelpWindow(*this, topic, help_style_, help_key_);
    in_help_ = false;
}

int Kit::SaveArea(const Rect& area) {
    // Ids count upwards and are not handed out again, so the id of a closed area does not match a
    // later one.
    SavedArea saved{next_id_++, area, {}, devices_.screen.cursor()};
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            saved.cells.push_back(devices_.screen.At(row, column));
        }
    }
    saved_.push_back(std::move(saved));
    return saved_.back().id;
}

void Kit::RestoreArea(int id) {
    // Areas saved later may overlap this one, so they are undone first: with 1, 2 and 3 open,
    // restoring 1 puts back 3, 2, then 1. An id that is not open does nothing.
    while (IsOpen(id)) {
        const SavedArea& top = saved_.back();
        // Cells are read back row by row, in the order SaveArea stored them.
        size_t i = 0;
        for (int row = top.area.top; row <= top.area.bottom; ++row) {
            for (int column = top.area.left; column <= top.area.right; ++column) {
                devices_.screen.Put(row, column, top.cells[i++]);
            }
        }
        devices_.screen.SetCursor(top.cursor);
        saved_.pop_back();
    }
}

void Kit::CloseAll() {
    if (!saved_.empty()) {
        // The oldest area lies at the bottom of the stack, so restoring it closes those above it
        // as well.
        RestoreArea(saved_.front().id);
    }
}

bool Kit::IsOpen(int id) const {
    return std::any_of(saved_.begin(), saved_.end(),
                       [id](const SavedArea& area) { return area.id == id; });
}

void Kit::Suspend() {
    devices_.display.Suspend();
}

void Kit::Resume() {
    devices_.display.Resume();
}

}  // namespace kit
