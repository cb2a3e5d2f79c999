// The mouse on the list screen and in the entry form: each action leaves the same state and the
// same screen as the keys it stands for.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using testing::OdxTest;
using testing::SampleDirectory;
using Button = pc::MouseEvent::Button;
using Action = pc::MouseEvent::Action;

pc::MouseEvent Mouse(Button button, Action action, int row, int column) {
    pc::MouseEvent event;
    event.button = button;
    event.action = action;
    event.row = row;
    event.column = column;
    return event;
}

class ListMouseTest : public OdxTest {
  protected:
    ListMouseTest() { WriteDirectory("KESTRL.DIR", SampleDirectory()); }

    // Queues a press and a release with no pause, so two calls in a row on the same cell make a
    // double-click.
    void Click(int row, int column) {
        pc_.keyboard.PushMouse(Mouse(Button::Left, Action::Press, row, column));
        pc_.keyboard.PushMouse(Mouse(Button::Left, Action::Release, row, column));
    }
    void Wheel(Button button) { pc_.keyboard.PushMouse(Mouse(button, Action::Press, 10, 10)); }

    // Every cell's character and attribute, and the cursor.
    std::string Cells() const {
        // Starts with the cursor, for example "4,2+" when it is visible at row 4, column 2, and
        // "4,2-" when hidden. Two bytes for each cell follow, so two screens are equal just when
        // the strings are.
        const pc::Cursor cursor = pc_.screen.cursor();
        std::string cells = std::to_string(cursor.row) + "," + std::to_string(cursor.column) +
                            (cursor.visible ? "+" : "-");
        for (int row = 0; row < pc::kRows; ++row) {
            for (int column = 0; column < pc::kColumns; ++column) {
                cells += pc_.screen.At(row, column).character;
                cells += static_cast<char>(pc_.screen.At(row, column).attribute);
            }
        }
        return cells;
    }

    // Runs the editor on `input`, then `closing` keys and leaving, and gives the screen as it
    // was after `input`.
    std::string ScreenAfter(const std::function<void()>& input,
                            const std::vector<std::uint16_t>& closing) {
        // The order of the queue matters: the input, then the picture of the screen, then the
        // closing keys. Those must lead back to the list, because Leave starts from there.
        Later();
        input();
        std::string screen;
        // Capturing by reference is fine here, as Run plays the queue before this method returns.
        Check([&] { screen = Cells(); });
        for (std::uint16_t key : closing) {
            Key(key);
        }
        Leave();
        // Each call starts the editor again on the same file, which is what makes the results of
        // two calls comparable.
        EXPECT_EQ(Run({}), 0);
        return screen;
    }
};

TEST_F(ListMouseTest, EachActionDoesWhatItsKeysDo) {
    using namespace pc::key;
    // mouse and keys are two ways to the same screen. closing holds the keys that get from there
    // back to the list, and is left out where the list is already showing.
    struct Case {
        const char* name;
        std::function<void()> mouse;
        std::vector<std::uint16_t> keys;
        std::vector<std::uint16_t> closing;
    };
    // The list starts on screen row 4 with the cursor on entry 1, so a click on row 7 is worth
    // three Downs. In the second case row 9 is five Downs, and row 5 is then four Ups, ending on
    // entry 2.
    const Case cases[] = {
        {"click on the fourth row", [this] { Click(7, 20); }, {kDown, kDown, kDown}},
        {"click back up",
         [this] {
             Click(9, 20);
             Click(5, 3);
         },
         {kDown, kDown, kDown, kDown, kDown, kUp, kUp, kUp, kUp}},
        {"double-click opens the form",
         [this] {
             Click(6, 20);
             // The first click moves to the row; the second, coming at once on the same cell,
             // stands for Enter.
             Click(6, 20);
         },
         {kDown, kDown, kEnter},
         {kEsc}},
        {"two slow clicks do not",
         [this] {
             Click(6, 20);
             // The pause is what keeps the second click from making a double-click; it only
             // selects the row again.
             pc_.keyboard.Pause(10);
             Click(6, 20);
         },
         {kDown, kDown}},
        {"the wheel",
         [this] {
             Wheel(Button::WheelDown);
             Wheel(Button::WheelDown);
             Wheel(Button::WheelUp);
             Wheel(Button::WheelUp);
             // One turn more up than down: from entry 3 back to 2, then 1, then round to entry
             // 200.
             Wheel(Button::WheelUp);
         },
         {kDown, kDown, kUp, kUp, kUp}},
        {"marking stretches the block",
         [this] {
             Key(F(3));
             Click(9, 40);
         },
         {F(3), kDown, kDown, kDown, kDown, kDown}},
        {"a legend command", [this] { Click(18, 65); }, {0x1454}},
        {"the legend's key name", [this] { Click(16, 4); }, {kPgDn}},
        {"Next of Find/Next", [this] { Click(19, 52); }, {0x314E}, {kEsc}},
        {"outside the list and legend", [this] { Click(1, 5); }, {}},
        {"a click on the legend during the find prompt",
         [this] {
             Key(0x2146);  // F
             // On the list this same cell gives the T command, as in a case above. With the prompt
             // open the click must do nothing, so the keys to match are those of the prompt alone.
             Click(18, 65);
         },
         {0x2146},
         {kEsc}},
        {"the right button",
         [this] { pc_.keyboard.PushMouse(Mouse(Button::Right, Action::Press, 7, 20)); },
         {}},
    };
    const std::string untouched = ScreenAfter([] {}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string by_mouse = ScreenAfter([&] { c.mouse(); }, c.closing);
        const std::string by_keys = ScreenAfter(
            [&] {
                for (std::uint16_t key : c.keys) {
                    Key(key);
                }
            },
            c.closing);
        EXPECT_EQ(by_mouse, by_keys) << Dump();
        // Guards against a case that passes because neither side did anything: the screen may
        // equal the untouched one only where no keys are listed.
        EXPECT_EQ(by_keys == untouched, c.keys.empty());
    }
}

// The entry form (opened on entry 1, fields from column 22 on rows 6 to 21): a click on a field
// goes there field by field, each menu on the way passed by with Esc, which keeps its value.
TEST_F(ListMouseTest, AClickOnAFormFieldIsTheKeysThatGoThere) {
    using namespace pc::key;
    struct Case {
        const char* name;
        // Row and column of each click, made one after the other in the same form.
        std::vector<std::pair<int, int>> clicks;
        std::vector<std::uint16_t> keys;
        std::vector<std::uint16_t> closing;
    };
    // Goes from the first field on row 6 to row 18, one row for each key. Down leaves a typed
    // field and Esc leaves a menu, so the seven Escs stand for the menus on rows 8, 9, 12, 13, 15,
    // 16 and 17.
    const std::vector<std::uint16_t> to_password = {kDown, kDown, kEsc,  kEsc, kDown, kDown,
                                                    kEsc,  kEsc,  kDown, kEsc, kEsc,  kEsc};
    std::vector<std::uint16_t> round_trip = to_password;
    // Three Downs go from row 18 to 21 and two Ups back to 19. Row 7 lies beyond the menus, so the
    // way there is not Up by Up but Ctrl-Home to the first field and one Down.
    round_trip.insert(round_trip.end(), {kDown, kDown, kDown, kUp, kUp, kCtrlHome, kDown});
    // Where a menu is left open, closing needs more Escs: one for the baud menu, one for the
    // parity menu that follows, one for the form. The number field ends at column 41, so a click
    // there counts and one at column 42 does not.
    const Case cases[] = {
        {"a typed field below", {{7, 25}}, {kDown}, {kEsc}},
        {"past two menus", {{10, 22}}, {kDown, kDown, kEsc, kEsc}, {kEsc}},
        {"onto a menu field: its menu opens", {{8, 28}}, {kDown, kDown}, {kEsc, kEsc, kEsc}},
        {"down past every menu, then up with and without menus between",
         {{18, 22}, {21, 22}, {19, 29}, {7, 41}},
         round_trip,
         {kEsc}},
        {"labels, the current field, past a field's end, the frame",
         {{6, 10}, {6, 30}, {6, 46}, {7, 42}, {22, 22}},
         {},
         {kEsc}},
    };
    // The state to compare with is the form just opened, not the list, since both runs below begin
    // with Enter.
    const std::string untouched = ScreenAfter([this] { Key(kEnter); }, {kEsc});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string by_mouse = ScreenAfter(
            [&] {
                Key(kEnter);
                for (const auto& [row, column] : c.clicks) {
                    Click(row, column);
                }
            },
            c.closing);
        const std::string by_keys = ScreenAfter(
            [&] {
                Key(kEnter);
                for (std::uint16_t key : c.keys) {
                    Key(key);
                }
            },
            c.closing);
        EXPECT_EQ(by_mouse, by_keys) << Dump();
        EXPECT_EQ(by_keys == untouched, c.keys.empty());
    }
}

// The exit question's (Y/N): a click on N stays, on Y leaves; a click on the rest of the
// question is no answer.
TEST_F(ListMouseTest, AClickOnYOrNAnswersTheExitQuestion) {
    Later();
    Key(pc::key::kEsc);
    Check([this] { EXPECT_EQ(Text(3, 6, 20), " EXIT TO DOS? (Y/N) ") << Dump(); });
    // The question starts at column 6, which puts Y at column 21, the slash at 22 and N at 23. The
    // click on the slash must leave the window open for the click on N.
    Click(3, 22);
    Click(3, 23);
    Check([this] { EXPECT_EQ(Text(3, 6, 5), " NAME") << Dump(); });  // the question closed
    Key(pc::key::kEsc);
    Click(3, 21);
    EXPECT_EQ(Run({}), 0);
    // The click on Y ended the program, and no key is left waiting.
    EXPECT_EQ(pc_.keyboard.KeysLeft(), 0);
}

}  // namespace
}  // namespace odx
