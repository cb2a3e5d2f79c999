#pragma once
// One-line input: a prompt line with a label and one field, on a strip of a screen row.
// The line may be wider than the strip (content_width): it then scrolls sideways, label and
// all, so that the cursor always stays in view.
//
//   kit::LineInput input{.row = 14, .column = 2, .width = 76, .content_width = 158,
//                        .label = "NEW FILENAME TO LOAD ( <enter> for list ) :",
//                        .label_attribute = 0x1E, .label_column = 2, .field_column = 46,
//                        .mask = "!U!FFFF...", .background_attribute = 0x1F,
//                        .field_attribute = 0x1F};
//   kit::LineInputResult answer = kit::RunLineInput(kit, input);
//
// Enter accepts, Esc cancels (when allowed); editing keys are those of field_editor.h. The
// cursor starts after the starting text, and stays on the field's last position once the field
// is full.

#include <cstdint>
#include <string>

#include "platform/kit/kit.h"

namespace kit {

struct LineInput {
    int row = 0;  // the visible strip: screen row, first column and width
    int column = 0;
    int width = 0;
    int content_width = 0;  // columns of the whole line; 0 means `width`
    std::string label;
    uint8_t label_attribute = 0x07;
    int label_column = 0;  // in the line
    int field_column = 0;  // in the line
    std::string mask;
    std::string text;  // the starting text
    uint8_t background_attribute = 0x07;
    uint8_t field_attribute = 0x07;
    int help = 0;  // help category while the input runs; 0 leaves it as it is
    bool secret = false;
    bool allow_escape = true;
    uint8_t fill = ' ';
};

struct LineInputResult {
    bool accepted = false;
    std::string text;
};

LineInputResult RunLineInput(Kit& kit, const LineInput& input);

}  // namespace kit
