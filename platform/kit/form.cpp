/*
 * Runs a data-entry form: draws the fields, moves between them as keys and entry hooks direct, and
 * hands editing keys to the current field's editor. A field's definition and its editor stand at
 * the same index in two parallel vectors. Run reads keys and turns movement keys into calls of
 * Arrive, which calls the entry hooks and ends either with a field to edit or with the form
 * complete. Both share current_, which SetText, PlaceCursor and the mouse code also rely on.
 */
#include "platform/kit/form.h"

#include "platform/pc/keys.h"

namespace kit {

// The resize pads and cuts alike: "AB" in width 4 with fill "." gives "AB..", or "**.." when
// secret.
std::string FieldDisplay(const std::string& text, int width, bool secret, uint8_t fill) {
    std::string shown = secret ? std::string(text.size(), '*') : text;
    shown.resize(static_cast<size_t>(width), static_cast<char>(fill));
    return shown;
}

Form::Form(Kit& kit, FormStyle style) : kit_(kit), style_(style) {}

int Form::Add(Field field) {
    // The editor copies what it needs from the field first, because the next line moves the field
    // away.
    editors_.emplace_back(Mask::Parse(field.mask), field.text);
    fields_.push_back(std::move(field));
    return size() - 1;
}

void Form::SetText(int field, std::string text) {
    editors_[field].SetText(std::move(text));
    // A hook may set the text of the field just entered, so the active attribute is used when that
    // field is current in a running form.
    DrawField(field, running_ && field == current_);
}

void Form::Draw() {
    for (int i = 0; i < size(); ++i) {
        DrawField(i, false);
    }
}

void Form::DrawField(int index, bool active) {
    const Field& f = fields_[index];
    const FieldEditor& editor = editors_[index];
    kit_.screen().Write(f.row, f.column,
                        FieldDisplay(editor.text(), editor.width(), f.secret, f.fill),
                        active ? style_.active_attribute : style_.field_attribute);
}

void Form::PlaceCursor() {
    const Field& f = fields_[current_];
    pc::Screen& screen = kit_.screen();
    screen.MoveCursor(f.row, f.column + editors_[current_].cursor());
    screen.ShowCursor(true);
    if (kit_.insert_mode()) {
        screen.SetCursorShape(0, 7);
    } else {
        screen.SetCursorShape(6, 7);
    }
}

int Form::Wrap(int index) const {
    // Adding size() keeps -1 from giving a negative remainder: with 5 fields, -1 becomes 4 and 5
    // becomes 0.
    return (index + size()) % size();
}

// Enters a field and follows the answers of entry hooks until one field is to be edited or the
// form completes. current_ is set before the hook runs, so that SetText and current() agree with
// the field entered.
Form::Step Form::Arrive(int index, Direction direction) {
    for (int moves = 0;; ++moves) {
        current_ = index;
        const Field& f = fields_[index];
        if (f.help != 0) {
            kit_.SetHelpCategory(f.help);
        }
        editors_[index].SetCursor(0);
        DrawField(index, true);
        // Hooks that keep sending the cursor on could loop for good. With 2 fields the sixth
        // arrival in a row (moves is 5) stops for editing without calling the hook.
        if (!f.on_enter || moves > 2 * size()) {
            return Step::Edit;
        }
        FieldEntry entry{*this, index, direction};
        Move move = f.on_enter(entry);
        DrawField(index, false);
        if (move == Move::Onward) {
            move = direction == Direction::Forward ? Move::Next : Move::Previous;
        }
        switch (move) {
            case Move::Stay:
                DrawField(index, true);
                return Step::Edit;
            case Move::Complete:
                return Step::Complete;
            case Move::Next:
                // Next from the last field completes the form instead of going round, whereas
                // Previous from the first wraps to the last.
                if (index + 1 >= size()) {
                    return Step::Complete;
                }
                index = index + 1;
                direction = Direction::Forward;
                break;
            default:
                index = Wrap(index - 1);
                direction = Direction::Backward;
                break;
        }
    }
}

FormResult Form::Run(int start) {
    using namespace pc::key;
    // Wrap divides by the number of fields, so an empty form must end here.
    if (fields_.empty()) {
        return {FormEnd::Completed, 0};
    }
    pc::Cursor saved_cursor = kit_.screen().cursor();
    int saved_help = kit_.help_category();
    running_ = true;
    Draw();
    FormResult result{FormEnd::Completed, 0};
    auto go = [&](int index, Direction direction) {
        DrawField(current_, false);
        return Arrive(index, direction);
    };
    const pc::MouseScope mouse(kit_.keyboard(),
                               [this](const pc::MouseEvent& event) { return KeysFor(event); });
    Step step = Arrive(Wrap(start), Direction::Forward);
    while (step == Step::Edit) {
        PlaceCursor();
        waiting_ = true;
        uint16_t key = kit_.ReadKey();
        // KeysFor gives keys only while waiting_ is set, so it must be cleared before the key hook
        // or an entry hook runs.
        waiting_ = false;
        KeyAction action = key_hook_ ? key_hook_(*this, key) : KeyAction::Pass;
        if (action == KeyAction::EndForm) {
            result = {FormEnd::ByKey, key};
            break;
        }
        if (action == KeyAction::Handled) {
            Draw();
            DrawField(current_, true);
            continue;
        }
        // Must come before the general Enter case, which would wrap to the first field. Tab and
        // Down on the last field do wrap.
        if (key == kEnter && current_ == size() - 1) {
            result.key = key;
            step = Step::Complete;
        } else if (key == kEnter || key == kTab || key == kDown) {
            step = go(Wrap(current_ + 1), Direction::Forward);
        } else if (key == kUp || key == kShiftTab) {
            step = go(Wrap(current_ - 1), Direction::Backward);
        } else if (key == kCtrlHome) {
            step = go(0, Direction::Backward);
        } else if (key == kCtrlEnd) {
            step = go(size() - 1, Direction::Forward);
        } else if (key == kCtrlEnter) {
            result.key = key;
            step = Step::Complete;
        } else if (key == kEsc && style_.allow_escape) {
            result = {FormEnd::Abandoned, key};
            break;
        } else {
            bool insert = kit_.insert_mode();
            FieldEditor::Result edit = editors_[current_].HandleKey(key, insert);
            kit_.set_insert_mode(insert);
            if (edit == FieldEditor::Result::Refused) {
                kit_.Beep();
            }
            DrawField(current_, true);
        }
    }
    // All ways out of the loop meet here, so the help category and cursor are put back however the
    // form ended.
    DrawField(current_, false);
    running_ = false;
    kit_.SetHelpCategory(saved_help);
    kit_.screen().SetCursor(saved_cursor);
    return result;
}

}  // namespace kit
