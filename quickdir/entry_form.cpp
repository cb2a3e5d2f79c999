/*
 * Runs the entry form over the caller's buffer and codes. Typed text stays in the kit's form until
 * Run copies it to the buffer, while a pick from a list stores its code at once through
 * PickChoice. Run goes on until F10, a confirmed F9, or a yes to the closing question.
 */
#include "quickdir/entry_form.h"

#include <string>

#include "platform/kit/ask.h"
#include "platform/kit/pick_list.h"
#include "platform/pc/keys.h"
#include "quickdir/choices.h"
#include "quickdir/colours.h"
#include "quickdir/confirm.h"
#include "quickdir/messages.h"

namespace quickdir {
namespace {

// One row of the form. The row number is also the field number and the buffer index, so the order
// of the rows must follow FormField.
struct FormLine {
    const char* label;
    const char* mask;
    bool secret = false;
};

// Row by row: the label at column 1, the field at column 14. The list fields' masks only give
// their widths, since nothing is typed into them.
constexpr FormLine kLines[kFieldCount] = {
    {"        Name ", "************************"},
    {"       Phone ", "********************"},
    {"        Baud ", "******"},
    {"      Parity ", "*****"},
    {"   Data Bits ", "*"},
    {"   Stop Bits ", "*"},
    {"      Duplex ", "****"},
    {" Script File ", "AAAAAAAA"},
    {"Last on date ", "##/##/##"},
    {" Total calls ", "******"},
    {"    Protocol ", "*************"},
    {"    Terminal ", "********"},
    {"        Mode ", "******"},
    {"    Password ", "**********", true},
    {"  Macro file ", "********"},
    {"  Kybrd file ", "********"},
    {"    COM port ", "*******"},
    {"   Note file ", "********"},
};

// The labels are 13 characters long and fill columns 1 to 13, so the fields follow directly at 14.
constexpr int kLabelColumn = 1;
constexpr int kFieldColumn = 14;
constexpr int kAbortColumn = 4;
constexpr int kSaveColumn = 36;
constexpr int kPickTop = 8;
constexpr int kPickLeft = 50;

// The index in ChoiceLists() of the list field on a row; -1 for a typed field.
int ChoiceOf(int field) {
    const auto& lists = ChoiceLists();
    for (size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].field == field) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

// Esc is not allowed to end the form, which leaves F9 with its confirmation as the way to abandon.
EntryForm::EntryForm(kit::Kit& kit, FormBuffer& buffer, SelectedCodes& codes)
    : kit_(kit),
      buffer_(buffer),
      codes_(codes),
      window_(kit, kit::CentredAcross(1, 20, 51),
              {kit::Border::Double, kFormWindow, kFormWindow, true}),
      form_(kit,
            {.field_attribute = kField, .active_attribute = kActiveField, .allow_escape = false}) {
    window_.WriteOnBorder(kit::Edge::Bottom, kAbortColumn, kAbortKey, kFormKeys);
    window_.WriteOnBorder(kit::Edge::Bottom, kSaveColumn, kSaveKey, kFormKeys);
    AddFields();
    // This hook and the field callbacks hold the object's address, so an EntryForm must not move
    // while its form is in use.
    form_.SetKeyHook([this](kit::Form&, uint16_t key) { return OnKey(key); });
}

void EntryForm::AddFields() {
    const kit::Rect inside = window_.inside();
    for (int row = 0; row < kFieldCount; ++row) {
        const FormLine& line = kLines[row];
        window_.Write(row, kLabelColumn, line.label);
        // The window counts from its own inside corner, but the form's fields need screen
        // positions, so the corner is added here.
        kit::Field field{.row = inside.top + row,
                         .column = inside.left + kFieldColumn,
                         .mask = line.mask,
                         .text = buffer_[row],
                         .secret = line.secret};
        if (const int list = ChoiceOf(row); list >= 0) {
            // The list index is captured by value because it is gone by the time the callback
            // runs.
            field.on_enter = [this, list](kit::FieldEntry& entry) {
                return PickChoice(entry, list);
            };
            field.pass_key = [this, list] { return PassKey(list); };
        }
        form_.Add(std::move(field));
    }
}

// The pick window of a list field: Enter takes the line's code and text. Esc is refused,
// except over a code outside the table, which Esc keeps as it is.
kit::Move EntryForm::PickChoice(kit::FieldEntry& entry, int list) {
    const ChoiceList& choice = ChoiceLists()[static_cast<size_t>(list)];
    // The table names the member to change, and the reference makes the assignment below store
    // into the codes themselves.
    int& code = codes_.*choice.code;
    const bool known = InTable(choice, code);
    const std::optional<int> line =
        kit::RunPickList(kit_, kit::PickListFrame(kPickTop, kPickLeft, choice.bottom, choice.texts),
                         choice.texts, known ? code : 0,
                         {.frame_attribute = kWindow,
                          .text_attribute = kWindow,
                          .bar_attribute = kBar,
                          .allow_escape = !known});
    if (line) {
        // Code and text change together, or the form would show one value and the file receive
        // another. Without a pick both stay as they were.
        code = *line;
        entry.form.SetText(entry.field, choice.texts[static_cast<size_t>(*line)]);
    }
    return kit::Move::Onward;
}

// The key that leaves a list field's code as it is: Enter on the code's own line, or Esc over
// a code outside the table.
uint16_t EntryForm::PassKey(int list) const {
    const ChoiceList& choice = ChoiceLists()[static_cast<size_t>(list)];
    // The code is looked up at each call because a pick can bring it into the table, which changes
    // the key from Esc to Enter.
    return InTable(choice, codes_.*choice.code) ? pc::key::kEnter : pc::key::kEsc;
}

kit::KeyAction EntryForm::OnKey(uint16_t key) {
    if (key == pc::key::F(10)) {
        return kit::KeyAction::EndForm;
    }
    if (key == pc::key::F(9)) {
        // A declined F9 is reported as handled, so that the form goes on and the key does not
        // reach the field.
        return AreYouSure(kit_) ? kit::KeyAction::EndForm : kit::KeyAction::Handled;
    }
    return kit::KeyAction::Pass;
}

bool EntryForm::IsThisCorrect() {
    kit::Window box(kit_, kit::Centred(5, 45), {kit::Border::Double, kQuestion, kQuestion, true});
    const std::string prompt = kIsThisCorrect;
    const int width = static_cast<int>(prompt.size()) + 1;  // with the answer cell
    // In a box 43 columns wide inside, a 20-character prompt takes 21 with its answer cell, so it
    // starts at column 11 and the cell lies at 31.
    const int column = (box.inside().width() - width) / 2;
    box.Write(1, column, prompt);
    return kit::AskYesNo(kit_, {.row = box.inside().top + 1,
                                .column = box.inside().left + column + width - 1,
                                .default_yes = true,
                                .attribute = kAnswer,
                                .yes_text = "Y",
                                .no_text = "N",
                                .flush_first = true});
}

FormOutcome EntryForm::Run() {
    int start = 0;
    for (;;) {
        const kit::FormResult result = form_.Run(start);
        for (int field = 0; field < kFieldCount; ++field) {
            // The copy is made before the outcome is known, so the buffer holds the edits even
            // after Abandon; it is the caller that then leaves them unwritten.
            buffer_[static_cast<size_t>(field)] = form_.text(field);
        }
        if (result.end == kit::FormEnd::ByKey) {
            // F10 saves without a further question, and F9 was already confirmed in OnKey. Any
            // other end of the form goes on to the question below.
            return result.key == pc::key::F(10) ? FormOutcome::Save : FormOutcome::Abandon;
        }
        if (IsThisCorrect()) {
            return FormOutcome::Save;
        }
        // After a no, the form resumes at the field it was on instead of going back to the name.
        start = form_.current();
    }
}

}  // namespace quickdir
