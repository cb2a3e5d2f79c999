// The form's mouse: a click on a field as the keys that take the cursor there.

#include "platform/kit/form.h"
#include "platform/pc/keys.h"

namespace kit {

int Form::FieldAt(int row, int column) const {
    for (int i = 0; i < size(); ++i) {
        const Field& f = fields_[i];
        if (row == f.row && column >= f.column && column < f.column + editors_[i].width()) {
            return i;
        }
    }
    return -1;
}

bool Form::HookBetween(int from, int to) const {
    for (int i = from + 1; i < to; ++i) {
        if (fields_[i].on_enter) {
            return true;
        }
    }
    return false;
}

// Up field by field when no entry hook lies on the way; otherwise down from where Ctrl+Home
// or the current field leaves the cursor, each hook on the way passed by its own key.
std::vector<uint16_t> Form::KeysToReach(int target) const {
    using namespace pc::key;
    if (target < current_ && !HookBetween(target, current_)) {
        return std::vector<uint16_t>(current_ - target, kUp);
    }
    std::vector<uint16_t> keys;
    int from = current_;
    if (target < current_) {
        keys.push_back(kCtrlHome);
        from = 0;
        if (target > 0 && fields_[0].on_enter) {
            return {};
        }
    }
    for (int i = from; i < target; ++i) {
        const Field& f = fields_[i];
        const uint16_t key = i == from || !f.on_enter ? kDown : f.pass_key ? f.pass_key() : 0;
        if (key == 0) {
            return {};
        }
        keys.push_back(key);
    }
    return keys;
}

std::vector<uint16_t> Form::KeysFor(const pc::MouseEvent& event) const {
    if (!waiting_ || !event.LeftPress()) {
        return {};
    }
    const int target = FieldAt(event.row, event.column);
    if (target < 0 || target == current_) {
        return {};
    }
    return KeysToReach(target);
}

}  // namespace kit
