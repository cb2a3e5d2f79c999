/*
 * Runs both prompts through RunPrompt, which differ in label, mask and starting text, and in how
 * they report Esc to the find and go-to commands.
 */
#include "odx/screens/find_prompts.h"

#include "odx/core/find_entry.h"
#include "odx/screens/boxes.h"
#include "platform/kit/line_input.h"
#include "platform/kit/window.h"

namespace odx {
namespace {

constexpr int kPromptRow = 14;
constexpr int kPromptColumn = 2;

kit::LineInputResult RunPrompt(Editor& editor, const std::string& label, const std::string& mask,
                               const std::string& start) {
    // Not used by name again, but it must live until the input returns, since the box stands only
    // as long as this object.
    const kit::Window box(editor.kit, kMessageBoxFrame, PromptBoxStyle(editor));
    const std::uint8_t prompt = editor.colours.PromptAttr;
    // The field follows the label directly: "  SEARCH FOR: " has 14 characters, so field_column is
    // 14.
    return kit::RunLineInput(editor.kit, {.row = kPromptRow,
                                          .column = kPromptColumn,
                                          .width = kMessageBoxFrame.width() - 2,
                                          .label = label,
                                          .label_attribute = prompt,
                                          .label_column = 0,
                                          .field_column = static_cast<int>(label.size()),
                                          .mask = mask,
                                          .text = start,
                                          .background_attribute = prompt,
                                          .field_attribute = editor.colours.TextAttr});
}

}  // namespace

void AskSearchText(Editor& editor) {
    const kit::LineInputResult answer =
        RunPrompt(editor, "  SEARCH FOR: ", "????????????????????????", "");
    // FindEntry and FindNext read an empty search text as nothing to search for.
    editor.state.searchText = answer.accepted ? SearchTextOf(answer.text) : std::string();
}

std::optional<std::string> AskEntryNumber(Editor& editor, const std::string& start) {
    const kit::LineInputResult answer =
        RunPrompt(editor, " ENTRY NUMBER TO GOTO: ", "!R!<123456789>!R!##", start);
    if (!answer.accepted) {
        // Kept apart from an empty answer: nothing makes GoToEntry give up, while any text is
        // checked as an entry number.
        return std::nullopt;
    }
    return answer.text;
}

}  // namespace odx
