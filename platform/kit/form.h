#pragma once
// Data-entry forms: fields at screen positions, each with a mask (mask.h), edited one at a
// time, with a hook that runs when the cursor enters a field.
//
// Keys: Enter, Tab or Down go to the next field (Enter on the last field completes the form,
// Tab and Down go round to the first); Up or Shift+Tab to the previous one (round to the
// last); Ctrl+Home to the first field and Ctrl+End to the last; Ctrl+Enter completes; Esc
// abandons (unless the style forbids it, when it does nothing); F1 shows help for the active
// field's category (Kit). Editing keys are those of field_editor.h. A key hook set with
// SetKeyHook sees every key first.
//
// The mouse: a click on a field goes there with the keys that move the cursor field by field
// (Down, Up, Ctrl+Home), so that every entry hook on the way runs as it does for them. A field
// with an entry hook gives the key that passes it by (pass_key: leaves it as it was and moves
// on down, as a menu's Esc); without one a click beyond it does nothing. A click elsewhere does
// nothing.
//
// A field's entry hook runs each time the cursor enters the field and says where to go next:
// Stay (edit the field), Next, Previous, Onward (on in the direction the user came from) or
// Complete. A field filled from a menu opens its menu in the hook, sets the field's text and
// moves on, so that the user never types into it:
//
//   kit::Form form(kit, {.field_attribute = 0x1F, .active_attribute = 0x71});
//   form.Add({.row = 6, .column = 22, .mask = "************************", .text = name,
//             .help = 2});
//   form.Add({.row = 8, .column = 22, .mask = "*******", .text = "2400", .help = 4,
//             .on_enter = [&](kit::FieldEntry& entry) {
//                 if (auto code = baud_menu.Run(baud_code)) baud_code = *code;
//                 entry.form.SetText(entry.field, kBaudTexts[baud_code]);
//                 return kit::Move::Next;
//             }});
//   kit::FormResult result = form.Run();
//   if (result.end == kit::FormEnd::Completed) { ... form.text(0) ... }
//
// Fields show their text padded with the fill character to the mask's width, in the field
// attribute, the active one in the active attribute; a secret field shows an asterisk for
// each character. The form restores the cursor and the help category when Run returns.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/field_editor.h"
#include "platform/kit/kit.h"
#include "platform/pc/mouse.h"

namespace kit {

enum class Direction { Forward, Backward };
enum class Move { Stay, Next, Previous, Onward, Complete };

class Form;

struct FieldEntry {
    Form& form;
    int field;          // the field entered
    Direction arrived;  // Forward when the user came from a field above (or started here)
};

struct Field {
    int row = 0;  // screen position of the field's first character
    int column = 0;
    std::string mask;
    std::string text;  // the starting text
    int help = 0;      // help category while the field is active; 0 leaves it as it is
    bool secret = false;
    uint8_t fill = ' ';
    std::function<Move(FieldEntry&)> on_enter;
    // While on_enter runs: the key that leaves the field as it was and moves on; 0 for none.
    std::function<uint16_t()> pass_key;
};

struct FormStyle {
    uint8_t field_attribute = 0x07;
    uint8_t active_attribute = 0x70;
    bool allow_escape = true;
};

enum class FormEnd { Completed, Abandoned, ByKey };

struct FormResult {
    FormEnd end = FormEnd::Completed;
    uint16_t key = 0;  // the key that ended the form: for ByKey, the hook's key
};

// What a key hook did with a key.
enum class KeyAction {
    Pass,     // not the hook's: the form handles it
    Handled,  // done; the form carries on (and redraws its fields)
    EndForm,  // Run returns FormEnd::ByKey with the key
};

class Form {
  public:
    explicit Form(Kit& kit, FormStyle style = {});

    // Adds a field and gives its number (0 for the first).
    int Add(Field field);
    int size() const { return static_cast<int>(fields_.size()); }
    const std::string& text(int field) const { return editors_[field].text(); }
    // Replaces a field's text (cut to its width) and redraws it.
    void SetText(int field, std::string text);
    const Field& field(int index) const { return fields_[index]; }

    void SetKeyHook(std::function<KeyAction(Form&, uint16_t key)> hook) {
        key_hook_ = std::move(hook);
    }

    // The keys for a mouse event while the form waits for a key; none at other times.
    std::vector<uint16_t> KeysFor(const pc::MouseEvent& event) const;

    // Draws every field in the field attribute.
    void Draw();
    // Runs the form from field `start` until it is completed, abandoned or ended by the key
    // hook. The texts stay in the form, so Run may be called again to carry on (from
    // current(), say).
    FormResult Run(int start = 0);
    int current() const { return current_; }

  private:
    enum class Step { Edit, Complete };
    Step Arrive(int index, Direction direction);
    void DrawField(int index, bool active);
    void PlaceCursor();
    int Wrap(int index) const;
    int FieldAt(int row, int column) const;
    std::vector<uint16_t> KeysToReach(int target) const;
    bool HookBetween(int from, int to) const;

    Kit& kit_;
    FormStyle style_;
    std::vector<Field> fields_;
    std::vector<FieldEditor> editors_;
    std::function<KeyAction(Form&, uint16_t)> key_hook_;
    int current_ = 0;
    bool running_ = false;
    bool waiting_ = false;  // for a key in the current field
};

// The shown form of a field's text: padded with `fill` to `width`, asterisks when secret.
std::string FieldDisplay(const std::string& text, int width, bool secret, uint8_t fill);

}  // namespace kit
