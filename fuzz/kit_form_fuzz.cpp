// A form of the window kit fed random key codes and mouse events. The input builds the form
// (fields at any place, masks of any text, starting texts, entry hooks that move on or open a
// menu, with or without a key that passes them by, a help file) and then gives the keys and
// clicks. Whatever they are, the form ends once they run out and the keyboard offers only Esc
// and Ctrl+Enter, its texts fit their masks, and the screen is put back as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "platform/kit/form.h"
#include "platform/kit/help.h"
#include "platform/kit/kit.h"
#include "platform/kit/menu.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace {

using fuzz::Check;

// A key, or a mouse event that the handler of the moment turns into keys.
struct Input {
    std::uint16_t key = 0;
    std::optional<pc::MouseEvent> mouse;
};

// Keys and mouse events from the input; once they run out, Esc and Ctrl+Enter by turns, which
// end any form.
class FuzzKeyboard final : public pc::Keyboard {
  public:
    void SetInputs(std::vector<Input> inputs) { inputs_ = std::move(inputs); }

    bool KeyWaiting() override { return true; }
    bool WaitForKey(int) override { return true; }
    std::uint16_t ReadKey() override {
        while (mouse_keys_.empty() && next_ < inputs_.size()) {
            const Input& input = inputs_[next_++];
            if (!input.mouse) {
                return input.key;
            }
            mouse_keys_ = KeysFor(*input.mouse);
            std::reverse(mouse_keys_.begin(), mouse_keys_.end());
        }
        if (!mouse_keys_.empty()) {
            const std::uint16_t key = mouse_keys_.back();
            mouse_keys_.pop_back();
            return key;
        }
        Check(++extra_ < 1000, "a form ends when only Esc and Ctrl+Enter come");
        return extra_ % 2 == 0 ? pc::key::kEsc : pc::key::kCtrlEnter;
    }
    void Flush() override { mouse_keys_.clear(); }

  private:
    std::vector<Input> inputs_;
    std::vector<std::uint16_t> mouse_keys_;  // the last first
    std::size_t next_ = 0;
    int extra_ = 0;
};

pc::MouseEvent MakeMouseEvent(FuzzedDataProvider& input) {
    pc::MouseEvent event;
    event.row = input.ConsumeIntegralInRange(-2, 27);
    event.column = input.ConsumeIntegralInRange(-2, 85);
    event.button = static_cast<pc::MouseEvent::Button>(input.ConsumeIntegralInRange(0, 5));
    event.action = static_cast<pc::MouseEvent::Action>(input.ConsumeIntegralInRange(0, 2));
    return event;
}

kit::Menu SmallMenu() {
    return kit::Menu({5, 30, 9, 40}, {{"ONE", 'O', 0}, {"TWO", 'T', 1}, {"SIX", 'S', 2}},
                     {.frame_attribute = 0x1F, .text_attribute = 0x1F, .bar_attribute = 0x71});
}

kit::Field MakeField(FuzzedDataProvider& input, kit::Kit& kit) {
    kit::Field field;
    field.row = input.ConsumeIntegralInRange(-1, 26);
    field.column = input.ConsumeIntegralInRange(-1, 85);
    field.mask = input.ConsumeRandomLengthString(40);
    field.text = input.ConsumeRandomLengthString(40);
    field.help = input.ConsumeIntegralInRange(0, 4);
    field.secret = input.ConsumeBool();
    const int hook = input.ConsumeIntegralInRange(0, 6);
    if (hook > 0) {
        field.on_enter = [hook, &kit](kit::FieldEntry& entry) {
            if (hook == 6) {
                const auto chosen = SmallMenu().Run(kit, 0);
                entry.form.SetText(entry.field, chosen ? std::to_string(*chosen) : "none");
                return kit::Move::Next;
            }
            return static_cast<kit::Move>(hook - 1);
        };
        if (input.ConsumeBool()) {
            const std::uint16_t pass = input.ConsumeIntegral<std::uint16_t>();
            field.pass_key = [pass] { return pass; };
        }
    }
    return field;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    pc::Headless pc;
    FuzzKeyboard keyboard;
    kit::Kit kit({pc.screen, keyboard, pc.clock, pc.speaker, pc.display});
    kit.SetHelp(kit::HelpFile::Parse(input.ConsumeRandomLengthString(400)), {});
    kit::Form form(
        kit,
        {.field_attribute = 0x1F, .active_attribute = 0x71, .allow_escape = input.ConsumeBool()});
    const int count = input.ConsumeIntegralInRange(1, 5);
    for (int i = 0; i < count; ++i) {
        form.Add(MakeField(input, kit));
    }
    const int start = input.ConsumeIntegralInRange(0, count - 1);
    std::vector<Input> inputs;
    while (input.remaining_bytes() >= 3) {
        if (input.ConsumeIntegralInRange(0, 3) == 0) {
            inputs.push_back({0, MakeMouseEvent(input)});
        } else {
            inputs.push_back({input.ConsumeIntegral<std::uint16_t>(), std::nullopt});
        }
    }
    keyboard.SetInputs(std::move(inputs));

    const pc::Cursor cursor = pc.screen.cursor();
    form.Run(start);
    Check(kit.open_windows() == 0, "every window of the form is closed");
    Check(pc.screen.cursor() == cursor, "the cursor is put back");
    for (int i = 0; i < form.size(); ++i) {
        Check(static_cast<int>(form.text(i).size()) <= kit::Mask::Parse(form.field(i).mask).width(),
              "a text fits its mask");
    }
    return 0;
}
