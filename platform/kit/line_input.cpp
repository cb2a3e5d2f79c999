/*
 * Runs a one-field prompt as a loop: draw, read a key, let the editor act on it, pull the cursor
 * back into the field, draw again. The editor owns the text and the cursor; the view only refers
 * to it and keeps nothing of its own between draws but the scroll offset. Each draw builds the
 * entire line in memory and copies the visible strip to the screen. The help category and screen
 * cursor are taken before the loop and put back after it, for Enter and Esc alike.
 */
#include "platform/kit/line_input.h"

#include <algorithm>
#include <vector>

#include "platform/kit/field_editor.h"
#include "platform/kit/form.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

class LineView {
  public:
    LineView(Kit& kit, const LineInput& input, const FieldEditor& editor)
        : kit_(kit),
          input_(input),
          editor_(editor),
          content_width_(std::max(input.content_width, input.width)) {}

    void Draw() {
        int cursor = input_.field_column + editor_.cursor();
        if (cursor < offset_) {
            offset_ = cursor;
        } else if (cursor >= offset_ + input_.width) {
            // Scrolls just far enough to put the cursor on the strip's last column: with field
            // column 46, editor cursor 40 and width 76, the line cursor is 86 and the offset
            // becomes 11.
            offset_ = cursor - input_.width + 1;
        }
        offset_ = std::clamp(offset_, 0, std::max(0, content_width_ - input_.width));

        std::vector<pc::Cell> line(static_cast<size_t>(content_width_),
                                   {' ', input_.background_attribute});
        Put(line, input_.label_column, input_.label, input_.label_attribute);
        Put(line, input_.field_column,
            FieldDisplay(editor_.text(), editor_.width(), input_.secret, input_.fill),
            input_.field_attribute);
        pc::Screen& screen = kit_.screen();
        for (int i = 0; i < input_.width; ++i) {
            size_t at = static_cast<size_t>(offset_ + i);
            screen.Put(input_.row, input_.column + i,
                       at < line.size() ? line[at] : pc::Cell{' ', input_.background_attribute});
        }
        screen.MoveCursor(input_.row, input_.column + cursor - offset_);
        screen.ShowCursor(true);
        screen.SetCursorShape(kit_.insert_mode() ? 0 : 6, 7);
    }

  private:
    static void Put(std::vector<pc::Cell>& line, int column, const std::string& text,
                    uint8_t attribute) {
        for (size_t i = 0; i < text.size(); ++i) {
            size_t at = static_cast<size_t>(column) + i;
            if (at < line.size()) {
                line[at] = {static_cast<uint8_t>(text[i]), attribute};
            }
        }
    }

    Kit& kit_;
    const LineInput& input_;
    const FieldEditor& editor_;
    int content_width_;
    int offset_ = 0;
};

// A full field keeps the cursor on its last position rather than after it.
void KeepCursorInField(FieldEditor& editor) {
    // The width test matters for an empty mask, where width() - 1 would ask for position -1.
    if (editor.width() > 0 && editor.cursor() >= editor.width()) {
        editor.SetCursor(editor.width() - 1);
    }
}

}  // namespace

LineInputResult RunLineInput(Kit& kit, const LineInput& input) {
    pc::Cursor saved_cursor = kit.screen().cursor();
    int saved_help = input.help != 0 ? kit.SetHelpCategory(input.help) : kit.help_category();
    FieldEditor editor(Mask::Parse(input.mask), input.text);
    editor.SetCursor(static_cast<int>(editor.text().size()));
    KeepCursorInField(editor);
    LineView view(kit, input, editor);
    LineInputResult result;
    for (;;) {
        view.Draw();
        uint16_t key = kit.ReadKey();
        if (key == pc::key::kEnter) {
            result = {true, editor.text()};
            break;
        }
        if (key == pc::key::kEsc && input.allow_escape) {
            // The result is still as constructed here: not accepted, and with empty text rather
            // than what was typed.
            break;
        }
        // The mode belongs to the kit, so it is copied out for the editor and written back, and a
        // switch made in one field carries over to the next.
        bool insert = kit.insert_mode();
        if (editor.HandleKey(key, insert) == FieldEditor::Result::Refused) {
            kit.Beep();
        }
        kit.set_insert_mode(insert);
        KeepCursorInField(editor);
    }
    kit.SetHelpCategory(saved_help);
    kit.screen().SetCursor(saved_cursor);
    return result;
}

}  // namespace kit
