// The dialing codes command (D): the ten codes A to J in a window, each edited in place.

#include <string>
#include <vector>

#include "odx/core/dialing_code.h"
#include "odx/screens/commands.h"
#include "odx/screens/editor.h"
#include "platform/kit/line_input.h"
#include "platform/kit/menu.h"
#include "platform/kit/window.h"

namespace odx {
namespace {

constexpr kit::Rect kWindowFrame{6, 10, 22, 40};
constexpr int kFirstCodeRow = 9;
constexpr int kLabelColumn = 12;
constexpr int kCodeColumn = 15;
constexpr int kCodeCount = static_cast<int>(dirfile::kDialingCodeCount);
// The codes stand in a frameless menu: one blank before each text, a bar 20 columns wide.
constexpr kit::Rect kMenuFrame{kFirstCodeRow, kCodeColumn - 1, kFirstCodeRow + kCodeCount - 1, 38};
constexpr int kBarWidth = 20;
constexpr const char* kCodeMask = "************************";

dirfile::DialingCode& Code(Editor& editor, int n) {
    return editor.image.directory.codes.codes[n];
}

void DrawWindow(Editor& editor, kit::Window& window) {
    const Colours& colours = editor.colours;
    window.Centre(0, "DIALING CODES");
    window.Rule(1, kit::Border::Double, colours.AccentAttr);
    for (int n = 0; n < kCodeCount; ++n) {
        const char label[] = {static_cast<char>('A' + n), '-', '\0'};
        editor.kit.screen().Write(kFirstCodeRow + n, kLabelColumn, label, colours.TextAttr);
    }
    window.Centre(13, "<Enter> to edit");
    window.Centre(14, "<Esc> when finished");
}

kit::Menu CodeMenu(Editor& editor) {
    std::vector<kit::MenuItem> items;
    for (int n = 0; n < kCodeCount; ++n) {
        items.push_back({.text = Code(editor, n).Text(),
                         .hot_key = static_cast<std::uint8_t>('A' + n),
                         .id = n});
    }
    return kit::Menu(kMenuFrame, std::move(items),
                     {.border = kit::Border::None,
                      .text_attribute = editor.colours.TextAttr,
                      .bar_attribute = editor.colours.BarAttr,
                      .bar_width = kBarWidth});
}

// Edits code n where it stands; an accepted edit counts as a change, even with the text as it
// was. The code is tidied either way. What the edit and the tidying changed is one undo step.
void EditCode(Editor& editor, int n) {
    editor.history.Begin(editor.image, editor.state, NameForCode(n));
    dirfile::DialingCode& code = Code(editor, n);
    // The bar's first column, before the field, is not part of the code being edited.
    editor.kit.screen().Write(kFirstCodeRow + n, kCodeColumn - 1, " ", editor.colours.TextAttr);
    const kit::LineInputResult edit =
        kit::RunLineInput(editor.kit, {.row = kFirstCodeRow + n,
                                       .column = kCodeColumn,
                                       .width = static_cast<int>(dirfile::DialingCode::kCapacity),
                                       .mask = kCodeMask,
                                       .text = code.Text(),
                                       .background_attribute = editor.colours.TextAttr,
                                       .field_attribute = editor.colours.BarAttr});
    if (edit.accepted) {
        code.Set(edit.text);
        editor.state.ChangeCount.Add();
    }
    TidyDialingCode(code);
    editor.history.End(editor.image, editor.state);
}

}  // namespace

void EditDialingCodes(Editor& editor, std::uint16_t) {
    kit::Window window(
        editor.kit, kWindowFrame,
        {kit::Border::Double, editor.colours.AccentAttr, editor.colours.TextAttr, true});
    DrawWindow(editor, window);
    kit::Menu menu = CodeMenu(editor);
    int current = 0;
    while (const std::optional<int> chosen = menu.Run(editor.kit, current)) {
        current = *chosen;
        EditCode(editor, current);
        menu.items()[current].text = Code(editor, current).Text();
    }
}

}  // namespace odx
