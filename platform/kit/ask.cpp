/*
 * Asks a yes/no question at the keyboard, with mouse clicks turned into the same key codes.
 * AskYesNo holds the handler from YesNoClicks while it runs, shows the default, reads keys until
 * one decides, then writes the answer and restores the cursor.
 */
#include "platform/kit/ask.h"

#include "platform/pc/keys.h"

namespace kit {

pc::MouseHandler YesNoClicks(const pc::Screen& screen) {
    // The handler keeps a reference, so the screen must outlive it.
    return [&screen](const pc::MouseEvent& event) -> std::vector<uint16_t> {
        if (!event.LeftPress() || event.row < 0 || event.row >= pc::kRows) {
            return {};
        }
        const std::string line = screen.Row(event.row);
        for (size_t at = line.find("(Y/N)"); at != std::string::npos;
             at = line.find("(Y/N)", at + 1)) {
            // With "(Y/N)" found at column 20, a click on column 21 has offset 1 and gives Y, and
            // column 23 has offset 3 and gives N. Otherwise the search goes on, as a row may hold
            // several.
            const int offset = event.column - static_cast<int>(at);
            if (offset == 1 || offset == 3) {
                return {pc::key::ForCharacter(offset == 1 ? 'Y' : 'N')};
            }
        }
        return {};
    };
}

bool AskYesNo(Kit& kit, const YesNo& question) {
    const pc::MouseScope clicks(kit.keyboard(), YesNoClicks(kit.screen()));
    std::optional<HelpScope> help;
    if (question.help != 0) {
        help.emplace(kit, question.help);
    }
    pc::Screen& screen = kit.screen();
    pc::Cursor saved_cursor = screen.cursor();
    if (question.flush_first) {
        kit.FlushKeys();
    }
    const std::string& shown = question.default_yes ? question.yes_text : question.no_text;
    screen.Write(question.row, question.column, shown, question.attribute);
    screen.MoveCursor(question.row, question.column);
    screen.ShowCursor(true);
    bool yes = question.default_yes;
    for (;;) {
        uint8_t c = pc::key::Character(kit.ReadKey());
        if (c == '\r') {  // Enter, on the main block or the keypad
            break;
        }
        if (c == 'Y' || c == 'y' || c == 'N' || c == 'n') {
            yes = c == 'Y' || c == 'y';
            break;
        }
        if (question.beep_on_other_keys) {
            kit.Beep();
        }
    }
    // The trailing blank of "No " wipes the last letter of "Yes"; a caller's own texts need equal
    // lengths for the same reason.
    screen.Write(question.row, question.column, yes ? question.yes_text : question.no_text,
                 question.attribute);
    screen.SetCursor(saved_cursor);
    return yes;
}

}  // namespace kit
