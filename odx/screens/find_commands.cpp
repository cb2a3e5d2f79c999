// Find (F), find next (N) and go to (G, or a digit typed in the list).

#include <optional>
#include <string>

#include "odx/core/find_entry.h"
#include "odx/core/fit_text.h"
#include "odx/core/move_to_entry.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/find_prompts.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

// Finds the next match of the search text, which is not empty.
void Search(Editor& editor) {
    EditorState& state = editor.state;
    const FindResult found = FindNextMatch(editor.image, state.CursorIndex, state.searchText);
    if (found.kind != FindResult::Kind::Found) {
        ShowNotice(editor, FormatWithName(found.notice, state.searchText));
    } else if (!MoveToEntry(state, found.position)) {
        ShowError(editor, "CANNOT MOVE UP PAST TOP OF MARKED BLOCK");
    }
}

// The range message, with the number of entries for "%d".
std::string RangeMessage() {
    std::string message = "ENTRY NUMBER TO GO TO MUST BE BETWEEN 1 AND %d";
    message.replace(message.find("%d"), 2, std::to_string(kEntryCount));
    return message;
}

// The digit that opened the go-to prompt, or nothing for G.
std::string FirstDigit(std::uint16_t key) {
    const char character = static_cast<char>(pc::key::Character(key));
    return character >= '1' && character <= '9' ? std::string(1, character) : std::string();
}

}  // namespace

void FindEntry(Editor& editor, std::uint16_t) {
    AskSearchText(editor);
    if (!editor.state.searchText.empty()) {
        Search(editor);
    }
}

void FindNext(Editor& editor, std::uint16_t) {
    if (editor.state.searchText.empty()) {
        AskSearchText(editor);
        if (editor.state.searchText.empty()) {
            return;
        }
    }
    Search(editor);
}

void GoToEntry(Editor& editor, std::uint16_t key) {
    std::string start = FirstDigit(key);
    std::optional<int> target;
    while (!target) {
        const std::optional<std::string> typed = AskEntryNumber(editor, start);
        if (!typed) {
            return;
        }
        target = EntryNumberTarget(*typed);
        if (!target) {
            ShowError(editor, RangeMessage());
            start.clear();
        }
    }
    if (!MoveToEntry(editor.state, *target)) {
        ShowError(editor, "BLOCK MARKING ON:  CAN'T MOVE ABOVE TOP OF BLOCK");
    }
}

}  // namespace odx
