// The mouse in the kit's lists, menus, boxes and questions: each action gives the same result and
// the same screen as the keys it stands for.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/ask.h"
#include "platform/kit/help.h"
#include "platform/kit/menu.h"
#include "platform/kit/pick_list.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using Button = pc::MouseEvent::Button;

// Row and column are screen positions counted from 0, not positions inside a widget.
pc::MouseEvent Press(int row, int column, Button button = Button::Left) {
    pc::MouseEvent event;
    event.button = button;
    event.row = row;
    event.column = column;
    return event;
}

// What a run of `widget` gave and the screen just before its last input.
struct Outcome {
    std::optional<int> result;
    std::string screen;
    // Comparing both members lets one EXPECT_EQ cover the result and the screen together.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

using Input = std::function<void(pc::HeadlessKeyboard&)>;

// Builds a new machine for each run, so a mouse run and a key run start from the same screen. The
// input is queued before the widget starts. No input may be left at the end: a leftover key would
// mean that the widget closed earlier than the case expects.
Outcome RunWith(const Input& input, const std::function<std::optional<int>(Kit&)>& widget) {
    pc::Headless pc;
    Kit kit(pc.devices());
    input(pc.keyboard);
    Outcome outcome;
    outcome.result = widget(kit);
    outcome.screen = pc.Dump();
    EXPECT_EQ(pc.keyboard.KeysLeft(), 0);
    return outcome;
}

Input Keys(std::vector<uint16_t> keys) {
    // The list is captured by value because the returned function runs after Keys has returned.
    return [keys](pc::HeadlessKeyboard& keyboard) {
        for (uint16_t key : keys) {
            keyboard.Push(key);
        }
    };
}

Input Mouse(std::vector<pc::MouseEvent> events, int pause_after_first = 0) {
    return [events, pause_after_first](pc::HeadlessKeyboard& keyboard) {
        for (size_t i = 0; i < events.size(); ++i) {
            keyboard.PushMouse(events[i]);
            // The pause comes after the first event only, which separates the two clicks of a
            // pair. With the default of 0 the events follow each other directly.
            if (i == 0 && pause_after_first > 0) {
                keyboard.Pause(pause_after_first);
            }
        }
    };
}

std::optional<int> PickFromTen(Kit& kit) {
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) {
        lines.push_back("LINE " + std::to_string(i));
    }
    // The frame's rows 6 to 15 hold the ten lines exactly, so line n stands on row 6 + n and the
    // list need not scroll.
    return RunPickList(kit, PickListFrame(5, 10, 16, lines), lines, 2, {});
}

std::optional<int> ChooseBaud(Kit& kit) {
    const char* texts[] = {"300", "1200", "2400", "4800", "9600"};
    std::vector<MenuItem> items;
    for (int code = 0; code < 5; ++code) {
        items.push_back({texts[code], static_cast<uint8_t>(texts[code][0]), code});
    }
    // The starting id 1 is 1200, on row 10.
    return Menu({8, 31, 14, 40}, items, {}).Run(kit, 1);
}

std::optional<int> AskIt(Kit& kit) {
    // The text starts at column 4, which puts '(' at 13, 'Y' at 14, '/' at 15 and 'N' at 16. The
    // click positions in the cases below depend on this.
    kit.screen().Write(3, 4, "SAVE IT? (Y/N)", 0x07);
    return AskYesNo(kit, {.row = 3, .column = 19}) ? 1 : 0;
}

// The two inputs of a case must lead to equal outcomes; the name shows up in the trace when they
// don't.
struct Case {
    const char* name;
    std::function<std::optional<int>(Kit&)> widget;
    Input mouse;
    Input keys;
};

TEST(KitMouse, EachActionDoesWhatItsKeysDo) {
    const Case cases[] = {
        // Pick list: rows 6 to 15 inside the frame, the bar on line 2 (row 8).
        {"pick list double-click", PickFromTen, Mouse({Press(11, 12), Press(11, 12)}),
         Keys({kDown, kDown, kDown, kEnter})},
        {"pick list click then Enter", PickFromTen,
         [](pc::HeadlessKeyboard& k) {
             k.PushMouse(Press(6, 12));
             k.Push(kEnter);
         },
         Keys({kUp, kUp, kEnter})},
        {"pick list slow clicks", PickFromTen,
         [](pc::HeadlessKeyboard& k) {
             Mouse({Press(7, 12), Press(7, 12)}, 10)(k);
             k.Push(kEsc);
         },
         Keys({kUp, kEsc})},
        {"pick list wheel", PickFromTen,
         [](pc::HeadlessKeyboard& k) {
             Mouse({Press(0, 0, Button::WheelDown), Press(0, 0, Button::WheelDown),
                    Press(0, 0, Button::WheelUp)})(k);
             k.Push(kEnter);
         },
         Keys({kDown, kDown, kUp, kEnter})},
        {"pick list click outside", PickFromTen,
         [](pc::HeadlessKeyboard& k) {
             // A pick list ignores a click outside its frame, unlike the menu below, which takes
             // it as Esc.
             k.PushMouse(Press(20, 40));
             k.Push(kEsc);
         },
         Keys({kEsc})},
        // Menu: items on rows 9 to 13, the bar on 1200 (row 10).
        {"menu click chooses", ChooseBaud, Mouse({Press(12, 34)}), Keys({kDown, kDown, kEnter})},
        {"menu click outside is Esc", ChooseBaud, Mouse({Press(2, 2)}), Keys({kEsc})},
        // Y/N: the Y of "(Y/N)" at column 14, its N at 16.
        {"question Y", AskIt, Mouse({Press(3, 14)}), Keys({ForCharacter('y')})},
        {"question N", AskIt, Mouse({Press(3, 16)}), Keys({ForCharacter('n')})},
        {"question elsewhere", AskIt,
         [](pc::HeadlessKeyboard& k) {
             // Neither click is on a letter: column 15 is the '/' and row 4 is below the question.
             // Both are passed over and the typed n answers.
             k.PushMouse(Press(3, 15));
             k.PushMouse(Press(4, 14));
             k.Push(ForCharacter('n'));
         },
         Keys({ForCharacter('n')})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunWith(c.mouse, c.widget), RunWith(c.keys, c.widget));
    }
}

TEST(KitMouse, TheWheelScrollsTheHelpWindowAndAClickClosesIt) {
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) {
        lines.push_back("HELP LINE " + std::to_string(i));
    }
    const HelpTopic topic{"TOPIC", lines};
    const HelpStyle style{};
    std::vector<std::string> screens[2];
    // The first pass uses keys and the second the mouse; by_mouse also selects the list that
    // collects the screens.
    for (int by_mouse = 0; by_mouse < 2; ++by_mouse) {
        pc::Headless pc;
        Kit kit(pc.devices());
        auto note = [&] { screens[by_mouse].push_back(pc.Dump()); };
        // Down, up, down, with the screen noted after each step.
        for (int step = 0; step < 3; ++step) {
            if (by_mouse) {
                pc.keyboard.PushMouse(Press(0, 0, step == 1 ? Button::WheelUp : Button::WheelDown));
            } else {
                pc.keyboard.Push(step == 1 ? kUp : kDown);
            }
            pc.keyboard.Then(note);
        }
        if (by_mouse) {
            pc.keyboard.PushMouse(Press(1, 1));
        } else {
            pc.keyboard.Push(kEnter);
        }
        ShowHelpWindow(kit, &topic, style, F(1));
        EXPECT_EQ(pc.keyboard.KeysLeft(), 0);
    }
    EXPECT_EQ(screens[0], screens[1]);
    // Equal lists would also come from a window that never scrolled, so this checks that the steps
    // do change the screen.
    EXPECT_NE(screens[0][0], screens[0][1]);
}

TEST(KitMouse, AClickClosesABoxThatWaitsForAKey) {
    pc::Headless pc;
    Kit kit(pc.devices());
    pc.keyboard.PushMouse(Press(20, 20, Button::Right));
    pc.keyboard.PushMouse(Press(20, 20));
    EXPECT_EQ(kit.WaitKey(91), kEnter);
    // The clock has not moved, so the click ended the wait and not the passing of time.
    EXPECT_EQ(pc.clock.Ticks(), 0);
    // With the handler removed the next click gives no key, and ReadKey goes on to kEsc.
    pc.keyboard.SetMouseHandler(nullptr);
    pc.keyboard.PushMouse(Press(20, 20));
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(kit.ReadKey(), kEsc);  // the scope has ended
}

}  // namespace
}  // namespace kit
