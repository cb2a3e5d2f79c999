/*
 * Edits a working copy of one directory entry, so that the entry itself stays as it was until the
 * closing question stores the copy. OpenEntryForm fills the copy, AddFields builds the form from
 * it, and the form runs until it is completed or abandoned. A menu-driven field writes its choice
 * into the copy at once, while typed text stays in the form until TakeTypedTexts fetches it.
 * FieldIndex ties the parts together: it gives the row, label, mask, text and help category of a
 * field.
 */
#include "odx/screens/entry_form.h"

#include <array>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "odx/core/choice_menus.h"
#include "odx/core/working_copy.h"
#include "odx/screens/boxes.h"
#include "platform/kit/ask.h"
#include "platform/kit/form.h"
#include "platform/kit/menu.h"
#include "platform/kit/window.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

// Frames are top, left, bottom, right. Rows 5 and 22 carry the border, which leaves rows 6 to 21
// for exactly sixteen fields; another field needs a taller frame.
constexpr kit::Rect kFormFrame{5, 7, 22, 47};
constexpr int kFirstFieldRow = 6;
constexpr int kLabelEnd = 20;
constexpr int kFieldColumn = 22;
constexpr kit::Rect kQuestionsFrame{13, 30, 16, 69};
// The questions take the two help categories after the last field, whose category is 17.
constexpr int kClearHelp = 18;
constexpr int kAcceptHelp = 19;
// Sub-menu groups of the TERMINAL menu take ids above every terminal code.
constexpr int kGroupIds = 100;

// The sixteen fields, one a row from row 6, in form order.
enum FieldIndex {
    kName,
    kNumber,
    kBaud,
    kParity,
    kDataBits,
    kStopBits,
    kDuplex,
    kPort,
    kScript,
    kProtocol,
    kTerminal,
    kMode,
    kPassword,
    kMacroFile,
    kKeyboardFile,
    kNoteFile,
    // Stays last: it sizes the tables and ends the loops over the fields.
    kFieldCount
};

struct FieldLayout {
    const char* label;
    const char* mask;
};

// Looked up by FieldIndex, so a row moved here must move in the enum and in the texts of AddFields
// too.
constexpr std::array<FieldLayout, kFieldCount> kFields = {{
    {"NAME:", "************************"},
    {"NUMBER:", "!U!********************"},
    {"BAUD:", "*******"},
    {"PARITY:", "******"},
    {"DATA BITS:", "<78>"},
    {"STOP BITS:", "<01>"},
    {"DUPLEX:", "*****"},
    {"PORT:", "********"},
    {"SCRIPT:", "FFFFFFFF"},
    {"PROTOCOL:", "**************"},
    {"TERMINAL:", "*********"},
    {"MODE:", "*******"},
    {"PASSWORD:", "**********"},
    {"META FILE:", "FFFFFFFF"},
    {"KBD FILE:", "FFFFFFFF"},
    {"NOTE FILE:", "FFFFFFFF"},
}};

// Help categories 2 to 17 belong to the fields in order.
int HelpOf(int field) {
    return field + 2;
}

// Positions count from 0 and the title from 1: position 0 is shown as entry 1.
std::string Title(int position) {
    return "\xB5 Revise Entry " + std::to_string(position + 1) + " \xC6";
}

// The item's code becomes its menu id, so the number that the menu returns can go straight to the
// choice function of the field.
std::vector<kit::MenuItem> ItemsOf(const ChoiceMenu& menu) {
    std::vector<kit::MenuItem> items;
    for (const ChoiceItem& item : menu.items) {
        items.push_back(
            {std::string(item.text), static_cast<std::uint8_t>(item.hotKey), item.code, {}, {}});
    }
    return items;
}

kit::Rect FrameOf(const ChoiceMenu& menu) {
    return {menu.top, menu.left, menu.bottom, menu.right};
}

std::vector<kit::MenuItem> TerminalItems() {
    std::vector<kit::MenuItem> groups = ItemsOf(TerminalGroupMenu());
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const ChoiceMenu& sub = TerminalSubMenu(static_cast<int>(group));
        // Replaces the id that ItemsOf gave: the first group gets 100, the second 101. A group can
        // then not be mistaken for the terminal code that the menu is started on.
        groups[group].id = kGroupIds + static_cast<int>(group);
        groups[group].submenu = ItemsOf(sub);
        groups[group].submenu_frame = FrameOf(sub);
    }
    return groups;
}

kit::MenuStyle MenuStyleOf(const Editor& editor) {
    kit::MenuStyle style;
    style.frame_attribute = editor.colours.TextAttr;
    style.text_attribute = editor.colours.TextAttr;
    style.bar_attribute = editor.colours.BarAttr;
    style.shadow = true;
    return style;
}

// Runs the menu of a field as the cursor enters it: the value chosen (or kept, after Esc)
// goes into the field, and the form moves on to the next field.
struct MenuField {
    // The form keeps this object inside a std::function, so the editor and the working copy that
    // it points to must outlive the form.
    Editor* editor;
    kit::Rect frame;
    std::vector<kit::MenuItem> items;
    CodedText* value;
    CodedText (*choice)(int code);

    kit::Move operator()(kit::FieldEntry& entry) const {
        kit::Menu menu(frame, items, MenuStyleOf(*editor));
        // The menu starts on the present code. The condition asks whether anything was chosen, not
        // what, so a code of 0 counts as a choice like the others.
        if (const auto code = menu.Run(editor->kit, value->code)) {
            *value = choice(*code);
        }
        // The form holds its own text for the field, so a new value would not show without this.
        entry.form.SetText(entry.field, value->text);
        return kit::Move::Next;
    }
};

MenuField Simple(Editor& editor, const ChoiceMenu& menu, CodedText& value,
                 CodedText (*choice)(int)) {
    return {&editor, FrameOf(menu), ItemsOf(menu), &value, choice};
}

// The menu of a menu-driven field; nothing for a typed field.
std::function<kit::Move(kit::FieldEntry&)> MenuOf(Editor& editor, WorkingCopy& copy, int field) {
    switch (field) {
        case kBaud:
            return Simple(editor, BaudMenu(), copy.baud, BaudChoice);
        case kParity:
            return Simple(editor, ParityMenu(), copy.parity, ParityChoice);
        case kDuplex:
            return Simple(editor, DuplexMenu(), copy.duplex, DuplexChoice);
        case kPort:
            return Simple(editor, PortMenu(), copy.port, PortChoice);
        case kProtocol:
            return Simple(editor, ProtocolMenu(), copy.protocol, ProtocolChoice);
        case kTerminal:
            return MenuField{&editor, FrameOf(TerminalGroupMenu()), TerminalItems(), &copy.terminal,
                             TerminalChoice};
        case kMode:
            return Simple(editor, ModeMenu(), copy.mode, ModeChoice);
        default:
            // AddFields takes the empty function as the sign of a typed field and sets no pass_key
            // for it.
            return {};
    }
}

void WriteLabels(Editor& editor) {
    for (int field = 0; field < kFieldCount; ++field) {
        const std::string_view label = kFields[field].label;
        // Labels are aligned on the right: "NAME:" has 5 characters and starts at column 20 + 1 -
        // 5 = 16, so it ends at 20, with one blank before the field at 22.
        editor.kit.screen().Write(kFirstFieldRow + field,
                                  kLabelEnd + 1 - static_cast<int>(label.size()), label,
                                  editor.colours.AccentAttr);
    }
}

void AddFields(Editor& editor, kit::Form& form, WorkingCopy& copy) {
    // Must follow the order of FieldIndex; the compiler cannot notice two strings swapped here,
    // which would show each under the other's label.
    const std::array<const std::string*, kFieldCount> texts = {
        &copy.name,     &copy.number,        &copy.baud.text,     &copy.parity.text,
        &copy.dataBits, &copy.stopBits,      &copy.duplex.text,   &copy.port.text,
        &copy.script,   &copy.protocol.text, &copy.terminal.text, &copy.mode.text,
        &copy.password, &copy.macroFile,     &copy.keyboardFile,  &copy.noteFile};
    for (int field = 0; field < kFieldCount; ++field) {
        kit::Field entry{.row = kFirstFieldRow + field,
                         .column = kFieldColumn,
                         .mask = kFields[field].mask,
                         .text = *texts[field],
                         .help = HelpOf(field),
                         .secret = field == kPassword,
                         .on_enter = MenuOf(editor, copy, field)};
        if (entry.on_enter) {
            entry.pass_key = [] { return pc::key::kEsc; };  // keeps the value, moves on
        }
        form.Add(std::move(entry));
    }
}

// Leaves out the seven menu-driven fields: MenuField has already put both their code and their
// text into the copy, and the form knows only the text.
void TakeTypedTexts(const kit::Form& form, WorkingCopy& copy) {
    copy.name = form.text(kName);
    copy.number = form.text(kNumber);
    copy.dataBits = form.text(kDataBits);
    copy.stopBits = form.text(kStopBits);
    copy.script = form.text(kScript);
    copy.password = form.text(kPassword);
    copy.macroFile = form.text(kMacroFile);
    copy.keyboardFile = form.text(kKeyboardFile);
    copy.noteFile = form.text(kNoteFile);
}

// "CLEAR LAST DATE AND TOTAL? (Y/N)" and "ACCEPT THIS ENTRY? (Y/N)".
void AskClosingQuestions(Editor& editor, WorkingCopy& copy, int position) {
    const Colours& colours = editor.colours;
    kit::Window window(editor.kit, kQuestionsFrame,
                       {kit::Border::Double, colours.AccentAttr, colours.TextAttr});
    // Questions are placed relative to the window but answers by screen row and column. Moving
    // kQuestionsFrame therefore means changing rows 14 and 15 and columns 65 and 57 as well.
    window.Write(0, 1, "CLEAR LAST DATE AND TOTAL? (Y/N)");
    if (kit::AskYesNo(editor.kit, {.row = 14,
                                   .column = 65,
                                   .default_yes = false,
                                   .attribute = colours.AccentAttr,
                                   .help = kClearHelp})) {
        // Clears the history in the copy only, so a no to the next question leaves the entry's
        // date and total alone too.
        ClearCallHistory(copy);
    }
    window.Write(1, 1, "ACCEPT THIS ENTRY? (Y/N)");
    if (kit::AskYesNo(editor.kit, {.row = 15,
                                   .column = 57,
                                   .default_yes = true,
                                   .attribute = colours.AccentAttr,
                                   .help = kAcceptHelp})) {
        StoreWorkingCopy(copy, editor.image.Entry(position));
        // Counts as a change even if the accepted fields are the same as before.
        editor.state.ChangeCount.Add();
    }
}

}  // namespace

void OpenEntryForm(Editor& editor, int position) {
    // With std::nothrow a failed allocation of the copy gives a null pointer instead of an
    // exception, so it can be reported in the error box.
    const std::unique_ptr<WorkingCopy> copy(new (std::nothrow) WorkingCopy);
    if (!copy) {
        ShowError(editor, "ERROR:  INSUFFICIENT MEMORY TO EDIT DIRECTORY ENTRY.");
        return;
    }
    const Colours& colours = editor.colours;
    // The fields and the questions make their help categories current; the list's comes back
    // when the form closes.
    const kit::HelpScope help(editor.kit, editor.kit.help_category());
    {
        // The inner block closes the window before the cursor is hidden. The form, declared after
        // the window, goes first, and the copy that its menus point into outlives both.
        kit::Window window(editor.kit, kFormFrame,
                           {kit::Border::Double, colours.AccentAttr, colours.TextAttr, true});
        window.Title(Title(position), colours.AccentAttr);
        WriteLabels(editor);
        *copy = FillWorkingCopy(editor.image.Entry(position));
        kit::Form form(editor.kit, {colours.TextAttr, colours.BarAttr});
        // Takes the texts as they are now, so the copy has to be filled before this.
        AddFields(editor, form, *copy);
        // With any other ending the copy is dropped, including values already chosen from menus,
        // and no question is asked.
        if (form.Run(kName).end == kit::FormEnd::Completed) {
            TakeTypedTexts(form, *copy);
            AskClosingQuestions(editor, *copy, position);
        }
    }
    editor.kit.screen().ShowCursor(false);
}

void ReviseEntry(Editor& editor, std::uint16_t) {
    OpenEntryForm(editor, editor.state.CursorIndex);
}

}  // namespace odx
