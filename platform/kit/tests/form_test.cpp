/*
 * Drives a five-field form through a scripted keyboard and mouse and reads the results from the
 * in-memory screen and the stored field texts. Keys are queued before Run, which works through
 * them until the form completes, is abandoned or is ended by a hook. The second field has an entry
 * hook that fills it and moves on by itself, so many tests turn on whether and from which
 * direction that hook ran. The fixture records this in arrivals.
 */
#include "platform/kit/form.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using testing::AllAttribute;
using testing::TextAt;

constexpr uint8_t kText = 0x1F;
constexpr uint8_t kBar = 0x71;

// A form like the entry form: NAME (row 6), a menu-driven BAUD (row 7), DATA BITS (row 8),
// PASSWORD (row 9, secret), NOTE (row 10), all from column 22.
class FormTest : public ::testing::Test {
  protected:
    FormTest() {
        form.Add({.row = 6,
                  .column = 22,
                  .mask = "************************",
                  .text = "ALPHA",
                  .help = 2});
        // The hook stands in for a menu: it notes the direction, stores the choice and says where
        // to go next. It reads menu_choice and after_menu when it runs, so a test can still change
        // them after the form is built.
        form.Add({.row = 7,
                  .column = 22,
                  .mask = "*******",
                  .text = "2400",
                  .help = 4,
                  .on_enter = [this](FieldEntry& entry) {
                      arrivals.push_back(entry.arrived);
                      entry.form.SetText(entry.field, menu_choice);
                      return after_menu;
                  }});
        form.Add({.row = 8, .column = 22, .mask = "<78>", .text = "8", .help = 6});
        form.Add({.row = 9,
                  .column = 22,
                  .mask = "**********",
                  .text = "pw",
                  .help = 14,
                  .secret = true});
        form.Add({.row = 10, .column = 22, .mask = "FFFFFFFF", .text = "", .help = 17});
    }

    pc::Headless pc;
    Kit kit{pc.devices()};
    Form form{kit, {.field_attribute = kText, .active_attribute = kBar}};
    std::vector<Direction> arrivals;
    std::string menu_choice = "9600";
    Move after_menu = Move::Next;
};

// NAME is 24 wide from column 22, so it ends at 45. The 25th character read is the cell beyond it,
// and its attribute 0x07 shows that the bar stops at the field's edge.
TEST_F(FormTest, FieldsShowPaddedWithTheActiveOneInTheBarColour) {
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 6, 22, 25), "ALPHA" + std::string(19, ' ') + " ");
        EXPECT_TRUE(AllAttribute(pc, 6, 22, 24, kBar));
        EXPECT_EQ(pc.Attribute(6, 46), 0x07);
        EXPECT_TRUE(AllAttribute(pc, 8, 22, 1, kText));
        // The secret field shows one asterisk for each stored character, so pw gives two.
        EXPECT_EQ(TextAt(pc, 9, 22, 10), "**        ");
        EXPECT_EQ(pc.screen.cursor().row, 6);
        EXPECT_EQ(pc.screen.cursor().column, 22);
        EXPECT_TRUE(pc.screen.cursor().visible);
    });
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(form.Run().end, FormEnd::Abandoned);
    // Leaving the form takes the bar off the field that was active.
    EXPECT_TRUE(AllAttribute(pc, 6, 22, 24, kText));
}

// Each Enter steps down one field, and on NOTE, the last, it ends the form. The two Enters after
// the 7 go through PASSWORD without touching it, so pw must survive. NOTE's mask turns a.b into
// capitals.
TEST_F(FormTest, EnterMovesOnAndCompletesOnTheLastField) {
    pc.keyboard.Type("Z");     // over the A of ALPHA
    pc.keyboard.Push(kEnter);  // to BAUD: the menu hook fills it and moves on to DATA BITS
    pc.keyboard.Type("7");
    pc.keyboard.Push(kEnter);
    pc.keyboard.Push(kEnter);
    pc.keyboard.Type("a.b");
    pc.keyboard.Push(kEnter);
    FormResult result = form.Run();
    EXPECT_EQ(result.end, FormEnd::Completed);
    EXPECT_EQ(form.text(0), "ZLPHA");
    EXPECT_EQ(form.text(1), "9600");
    EXPECT_EQ(form.text(2), "7");
    EXPECT_EQ(form.text(3), "pw");
    EXPECT_EQ(form.text(4), "A.B");
    EXPECT_EQ(arrivals, std::vector<Direction>{Direction::Forward});
    EXPECT_EQ(TextAt(pc, 7, 22, 7), "9600   ");
}

// Move::Next always goes down, even when the field was entered from below. Up from DATA BITS
// therefore comes back to DATA BITS, and the hook has run twice.
TEST_F(FormTest, MenuFieldEnteredFromBelowMovesOnDownAgain) {
    pc.keyboard.Push(kTab);  // NAME -> BAUD (menu) -> DATA BITS
    pc.keyboard.Push(kUp);   // DATA BITS -> BAUD (menu) -> DATA BITS again
    pc.keyboard.Then([&] { EXPECT_TRUE(AllAttribute(pc, 8, 22, 1, kBar)); });
    pc.keyboard.Push(kEsc);
    form.Run();
    EXPECT_EQ(arrivals, (std::vector<Direction>{Direction::Forward, Direction::Backward}));
}

// Move::Onward continues in the direction of arrival. The single Backward entry also shows that
// Ctrl+End jumped over BAUD without running its hook.
TEST_F(FormTest, OnwardHookFollowsTheDirectionTheUserCameFrom) {
    after_menu = Move::Onward;
    pc.keyboard.Push(kCtrlEnd);   // NOTE
    pc.keyboard.Push(kShiftTab);  // PASSWORD
    pc.keyboard.Push(kUp);        // DATA BITS
    pc.keyboard.Push(kUp);        // BAUD, moving up: on to NAME
    pc.keyboard.Then([&] { EXPECT_TRUE(AllAttribute(pc, 6, 22, 24, kBar)); });
    pc.keyboard.Push(kEsc);
    form.Run();
    EXPECT_EQ(arrivals, std::vector<Direction>{Direction::Backward});
}

// Each case gets its own devices and form, so neither the active field nor leftover keys carry
// over to the next.
TEST_F(FormTest, NavigationGoesRoundAndJumpsToTheEnds) {
    struct Case {
        std::vector<uint16_t> keys;
        int row;  // of the active field afterwards
    };
    const Case cases[] = {
        {{kUp}, 10},             // round from the first to the last
        {{kCtrlEnd, kDown}, 6},  // round from the last to the first
        {{kCtrlEnd, kTab}, 6},
        {{kCtrlEnd, kCtrlHome}, 6},
        {{kCtrlEnd, kShiftTab}, 9},
        {{kDown, kDown}, 9},  // BAUD is passed by its hook
    };
    for (const Case& c : cases) {
        pc::Headless local;
        Kit local_kit(local.devices());
        Form f(local_kit, {.field_attribute = kText, .active_attribute = kBar});
        for (int i = 0; i < form.size(); ++i) {
            Field copy = form.field(i);
            if (copy.on_enter) {
                // The fixture's hook would write to the shared arrivals, so a plain one that only
                // moves on takes its place.
                copy.on_enter = [](FieldEntry&) { return Move::Next; };
            }
            f.Add(copy);
        }
        for (uint16_t key : c.keys) {
            local.keyboard.Push(key);
        }
        // No field has row -1, so a check that never ran makes the case fail.
        int active_row = -1;
        local.keyboard.Then([&] { active_row = local.screen.cursor().row; });
        local.keyboard.Push(kEsc);
        f.Run();
        EXPECT_EQ(active_row, c.row);
    }
}

// BAUD's hook gives no key to pass it by: a click beyond it does nothing, a click on it enters
// it (the hook moves on), and a click back up past it goes by Ctrl+Home.
TEST_F(FormTest, AClickGoesToAFieldButNotPastAHookWithNoPassKey) {
    auto click = [&](int row, int column) {
        pc::MouseEvent press;
        press.row = row;
        press.column = column;
        pc.keyboard.PushMouse(press);
    };
    auto active_row = [&](int row) {
        // The row is captured by value because the check runs later, inside Run, when this call's
        // parameter is gone.
        pc.keyboard.Then([&, row] { EXPECT_EQ(pc.screen.cursor().row, row); });
    };
    click(8, 22);
    active_row(6);
    // Column 28 is the last one of BAUD, 22 + 7 - 1, so the whole width of a field can be clicked,
    // not only its text.
    click(7, 28);
    active_row(8);
    click(6, 40);
    active_row(6);
    click(9, 22);
    active_row(6);
    pc.keyboard.Push(kEsc);
    form.Run();
    // Only the click on BAUD itself ran the hook. The two clicks beyond it and the way back up did
    // not.
    EXPECT_EQ(arrivals, std::vector<Direction>{Direction::Forward});
    EXPECT_EQ(pc.keyboard.KeysLeft(), 0);
}

TEST_F(FormTest, CtrlEnterCompletesFromAnyField) {
    pc.keyboard.Push(kCtrlEnter);
    EXPECT_EQ(form.Run().end, FormEnd::Completed);
}

// Esc is swallowed and the typing after it still arrives. The form has one field, which is also
// its last, so a single Enter completes it.
TEST_F(FormTest, EscDoesNothingWhenNotAllowed) {
    Form strict(kit, {.field_attribute = kText, .active_attribute = kBar, .allow_escape = false});
    strict.Add({.row = 1, .column = 1, .mask = "**"});
    pc.keyboard.Push(kEsc);
    pc.keyboard.Type("ok");
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(strict.Run().end, FormEnd::Completed);
    EXPECT_EQ(strict.text(0), "ok");
}

// The hook sees each key before the form does. Handled swallows F9 and the form goes on, with the
// cursor still behind Q, so R replaces the L. EndForm stops the run and hands the key to the
// caller in the result.
TEST_F(FormTest, KeyHookCanHandleOrEndTheForm) {
    int asked = 0;
    form.SetKeyHook([&](Form&, uint16_t key) {
        if (key == F(9)) {
            ++asked;
            return asked == 1 ? KeyAction::Handled : KeyAction::EndForm;
        }
        return KeyAction::Pass;
    });
    pc.keyboard.Type("Q");
    pc.keyboard.Push(F(9));
    pc.keyboard.Type("R");
    pc.keyboard.Push(F(9));
    FormResult result = form.Run();
    EXPECT_EQ(result.end, FormEnd::ByKey);
    EXPECT_EQ(result.key, F(9));
    EXPECT_EQ(form.text(0), "QRPHA");
}

// The texts live in the form, not in a run. The second run starts on the field where the first one
// ended, and End puts Y behind XLPHA.
TEST_F(FormTest, RunningAgainKeepsTheEdits) {
    pc.keyboard.Type("X");
    pc.keyboard.Push(kCtrlEnter);
    form.Run();
    pc.keyboard.Push(kEnd);
    pc.keyboard.Type("Y");
    pc.keyboard.Push(kCtrlEnter);
    form.Run(form.current());
    EXPECT_EQ(form.text(0), "XLPHAY");
}

// Down enters BAUD, whose hook moves on to DATA BITS, where the mask takes only 7 or 8. The single
// tone also shows that the navigation keys made no sound.
TEST_F(FormTest, RefusedCharacterBeeps) {
    pc.keyboard.Push(kCtrlHome);
    pc.keyboard.Push(kDown);  // DATA BITS
    pc.keyboard.Type("9");
    pc.keyboard.Push(kEsc);
    form.Run();
    EXPECT_EQ(pc.speaker.tones().size(), 1u);
    EXPECT_EQ(form.text(2), "8");
}

TEST_F(FormTest, SecretFieldShowsAsterisksForWhatIsTyped) {
    pc.keyboard.Push(kCtrlEnd);
    pc.keyboard.Push(kUp);
    // Without End the cursor would be on the p, and typing would overwrite pw instead of adding to
    // it.
    pc.keyboard.Push(kEnd);
    pc.keyboard.Type("ord");
    pc.keyboard.Then([&] { EXPECT_EQ(TextAt(pc, 9, 22, 10), "*****     "); });
    pc.keyboard.Push(kCtrlEnter);
    form.Run();
    EXPECT_EQ(form.text(3), "pword");
}

// Tab passes through BAUD, whose category is 4, but its hook moves on before another key is read,
// so the second check sees 6. The category set before the run returns afterwards.
TEST_F(FormTest, HelpCategoryFollowsTheActiveFieldAndIsPutBack) {
    kit.SetHelpCategory(1);
    std::vector<int> seen;
    pc.keyboard.Then([&] { seen.push_back(kit.help_category()); });
    pc.keyboard.Push(kTab);
    pc.keyboard.Then([&] { seen.push_back(kit.help_category()); });
    pc.keyboard.Push(kEsc);
    form.Run();
    EXPECT_EQ(seen, (std::vector<int>{2, 6}));
    EXPECT_EQ(kit.help_category(), 1);
}

// The form shows the cursor while it runs, so it has to remember that the cursor was hidden
// before.
TEST_F(FormTest, CursorIsPutBackAfterTheForm) {
    pc.screen.ShowCursor(false);
    pc.keyboard.Push(kEsc);
    form.Run();
    EXPECT_FALSE(pc.screen.cursor().visible);
}

// One Enter is enough: it moves from NAME to BAUD, and the hook's answer ends the form there,
// though three fields remain.
TEST_F(FormTest, HookThatCompletesEndsTheForm) {
    after_menu = Move::Complete;
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(form.Run().end, FormEnd::Completed);
}

}  // namespace
}  // namespace kit
