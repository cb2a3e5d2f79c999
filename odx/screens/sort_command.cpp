// The sort command (S): the key menu, the direction menu, then the sort of the block.

#include <optional>
#include <string>
#include <vector>

#include "odx/core/sort_order.h"
#include "odx/screens/boxes.h"
#include "odx/screens/commands.h"
#include "odx/screens/list_screen.h"
#include "platform/kit/menu.h"

namespace odx {
namespace {

// Asks for a sort key and then a direction, and sorts the marked block once both are known. A
// refusal ends the command before a menu opens, and leaving either menu ends it with nothing
// sorted. The menu items carry the enum values as their ids, so the id a menu returns is cast
// straight back to the enum.
constexpr kit::Rect kKeyMenuFrame{5, 20, 11, 35};
// The height follows from the items: 7 to 10 leaves two rows inside the border, as 5 to 11 above
// leaves five. A further item needs a taller frame.
constexpr kit::Rect kDirectionMenuFrame{7, 18, 10, 32};

kit::MenuStyle SortMenuStyle(const Editor& editor, std::string title) {
    kit::MenuStyle style;
    style.frame_attribute = editor.colours.AccentAttr;
    style.text_attribute = editor.colours.TextAttr;
    style.bar_attribute = editor.colours.BarAttr;
    style.shadow = true;
    style.title = std::move(title);
    style.title_attribute = editor.colours.AccentAttr;
    return style;
}

kit::MenuItem Item(const char* text, char hotKey, int id) {
    // Braces refuse a narrowing conversion, so the character is cast to an unsigned byte
    // explicitly.
    return {text, static_cast<std::uint8_t>(hotKey), id, {}, {}};
}

std::optional<SortKey> AskSortKey(Editor& editor) {
    kit::Menu menu(kKeyMenuFrame,
                   {Item("NAME", 'N', static_cast<int>(SortKey::Name)),
                    Item("PHONE NUMBER", 'P', static_cast<int>(SortKey::PhoneNumber)),
                    Item("BAUD RATE", 'B', static_cast<int>(SortKey::BaudRate)),
                    Item("TOTAL CALLS", 'T', static_cast<int>(SortKey::TotalCalls)),
                    Item("LAST CALL", 'L', static_cast<int>(SortKey::LastCall))},
                   SortMenuStyle(editor, " SORT BY "));
    const std::optional<int> id = menu.Run(editor.kit, static_cast<int>(SortKey::Name));
    // An empty result is passed on as empty and not cast, so leaving the menu cannot be taken for
    // a key.
    return id ? std::optional<SortKey>(static_cast<SortKey>(*id)) : std::nullopt;
}

std::optional<SortDirection> AskSortDirection(Editor& editor) {
    kit::Menu menu(kDirectionMenuFrame,
                   {Item("ASCENDING", 'A', static_cast<int>(SortDirection::Ascending)),
                    Item("DESCENDING", 'D', static_cast<int>(SortDirection::Descending))},
                   SortMenuStyle(editor, " DIRECTION "));
    const std::optional<int> id = menu.Run(editor.kit, static_cast<int>(SortDirection::Ascending));
    return id ? std::optional<SortDirection>(static_cast<SortDirection>(*id)) : std::nullopt;
}

}  // namespace

void SortBlock(Editor& editor, std::uint16_t) {
    // Asked before the menus, so the user does not answer two questions for a sort that cannot
    // run.
    const Refusal refusal = SortRefusal(editor.state);
    if (!refusal.empty()) {
        ShowError(editor, refusal);
        return;
    }
    const std::optional<SortKey> key = AskSortKey(editor);
    if (!key) {
        return;
    }
    const std::optional<SortDirection> direction = AskSortDirection(editor);
    if (!direction) {
        return;
    }
    SortMarkedBlock(editor.image, editor.state, *key, *direction);
    // The indicator shows the mark state, which the sort was given along with the image, so it is
    // redrawn last.
    ShowMarkIndicator(editor);
}

}  // namespace odx
