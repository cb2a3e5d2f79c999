/*
 * Applies keys to one field's text and cursor, and reports whether the key took effect, was
 * refused or wasn't an editing key. HandleKey does movement and deletion itself and passes
 * printable characters to Type, which asks the mask first. Between calls the text is no longer
 * than width() and the cursor lies between 0 and LastCursor().
 */
#include "platform/kit/field_editor.h"

#include <algorithm>

#include "platform/pc/keys.h"

namespace kit {

FieldEditor::FieldEditor(Mask mask, std::string text) : mask_(std::move(mask)) {
    SetText(std::move(text));
}

// Text set this way is cut to the width but not passed through the mask. The cursor is pulled back
// when the new text ends before it.
void FieldEditor::SetText(std::string text) {
    if (static_cast<int>(text.size()) > width()) {
        text.resize(static_cast<size_t>(width()));
    }
    text_ = std::move(text);
    cursor_ = std::min(cursor_, LastCursor());
}

void FieldEditor::SetCursor(int cursor) {
    cursor_ = std::clamp(cursor, 0, LastCursor());
}

int FieldEditor::LastCursor() const {
    // With width 4, the text AB gives 2 and ABCD gives 4, a position where Type refuses more.
    return std::min(static_cast<int>(text_.size()), std::max(0, width()));
}

FieldEditor::Result FieldEditor::Type(uint8_t character, bool insert_mode) {
    if (cursor_ >= width()) {
        return Result::Refused;
    }
    std::optional<uint8_t> stored = mask_.Accept(cursor_, character);
    if (!stored) {
        return Result::Refused;
    }
    size_t at = static_cast<size_t>(cursor_);
    if (insert_mode && at < text_.size()) {
        // Inserting lengthens the text, so a full field refuses it, though overwriting still works
        // there.
        if (static_cast<int>(text_.size()) >= width()) {
            return Result::Refused;
        }
        text_.insert(at, 1, static_cast<char>(*stored));
    } else if (at < text_.size()) {
        text_[at] = static_cast<char>(*stored);
    } else {
        text_.push_back(static_cast<char>(*stored));
    }
    ++cursor_;
    return Result::Changed;
}

FieldEditor::Result FieldEditor::HandleKey(uint16_t key, bool& insert_mode) {
    using namespace pc::key;
    switch (key) {
        case kLeft:
            if (cursor_ == 0) {
                return Result::Refused;
            }
            --cursor_;
            return Result::Changed;
        case kRight:
            if (cursor_ >= LastCursor()) {
                return Result::Refused;
            }
            ++cursor_;
            return Result::Changed;
        case kHome:
            cursor_ = 0;
            return Result::Changed;
        case kEnd:
            cursor_ = LastCursor();
            return Result::Changed;
        case kBackspace:
            if (cursor_ == 0) {
                return Result::Refused;
            }
            // Stepping back first makes the cursor the index to erase: in ABC with the cursor at
            // 2, B goes and the cursor ends at 1.
            --cursor_;
            text_.erase(static_cast<size_t>(cursor_), 1);
            return Result::Changed;
        case kDel:
            if (cursor_ >= static_cast<int>(text_.size())) {
                return Result::Refused;
            }
            text_.erase(static_cast<size_t>(cursor_), 1);
            return Result::Changed;
        case kIns:
            insert_mode = !insert_mode;
            return Result::Changed;
        default:
            break;
    }
    // Tested before the range check below, which turns control characters away.
    if (key == Ctrl('y')) {
        text_.clear();
        cursor_ = 0;
        return Result::Changed;
    }
    uint8_t character = Character(key);
    // Enter, Esc and the like come back as NotMine, so the caller can act on them.
    if (character < 0x20 || character == 0x7F) {
        return Result::NotMine;
    }
    return Type(character, insert_mode);
}

}  // namespace kit
