#pragma once
// The entry form: a window of 18 labelled lines over the list, the fields filled from the
// buffer, pick windows for the list fields, F9 to abort, F10 to save, and "Is This Correct?
// (Y/N) " when the form is completed. Esc does nothing here.

#include "platform/kit/form.h"
#include "platform/kit/kit.h"
#include "platform/kit/window.h"
#include "quickdir/form_buffer.h"

namespace quickdir {

enum class FormOutcome { Save, Abandon };

class EntryForm {
  public:
    // Opens the window and sets the fields up; the window stays open as long as the object.
    EntryForm(kit::Kit& kit, FormBuffer& buffer, SelectedCodes& codes);
    EntryForm(const EntryForm&) = delete;
    EntryForm& operator=(const EntryForm&) = delete;

    // Runs the form until the user saves or abandons it; the buffer and codes then hold the
    // edits (also when abandoned).
    FormOutcome Run();

  private:
    void AddFields();
    kit::Move PickChoice(kit::FieldEntry& entry, int list);
    uint16_t PassKey(int list) const;
    kit::KeyAction OnKey(uint16_t key);
    bool IsThisCorrect();

    kit::Kit& kit_;
    FormBuffer& buffer_;
    SelectedCodes& codes_;
    kit::Window window_;
    kit::Form form_;
};

}  // namespace quickdir
