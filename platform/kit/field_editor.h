#pragma once
// The editing of one field's text under a mask, without any drawing: the text, the cursor,
// and what each key does to them. Form and LineInput build on it.
//
// The text is what has been typed, at most the mask's width; it is not padded. The cursor
// stands on a position 0 to the text's length (the position after the last character once
// the field is full). Keys:
//   a character      stored at the cursor when the mask takes it there (replacing the
//                    character under the cursor, or pushed in before it in insert mode)
//   Left, Right      move within the text; Home, End to its start and end
//   Backspace        removes the character before the cursor; Del the one under it
//   Ctrl+Y           empties the field
//   Ins              switches insert and overwrite mode (Kit::insert_mode)

#include <cstdint>
#include <string>

#include "platform/kit/mask.h"

namespace kit {

class FieldEditor {
  public:
    FieldEditor(Mask mask, std::string text);

    enum class Result {
        Changed,  // the text or the cursor changed (or the mode did)
        Refused,  // the key belongs to editing but could not be done: beep
        NotMine,  // not an editing key
    };
    Result HandleKey(uint16_t key, bool& insert_mode);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int cursor() const { return cursor_; }
    void SetCursor(int cursor);
    int width() const { return mask_.width(); }

  private:
    Result Type(uint8_t character, bool insert_mode);
    int LastCursor() const;

    Mask mask_;
    std::string text_;
    int cursor_ = 0;
};

}  // namespace kit
