// The mouse on the list screen: each action leaves the same state and the same screen as the
// keys it stands for.

#include <gtest/gtest.h>

#include <string>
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

    void Click(int row, int column) {
        pc_.keyboard.PushMouse(Mouse(Button::Left, Action::Press, row, column));
        pc_.keyboard.PushMouse(Mouse(Button::Left, Action::Release, row, column));
    }
    void Wheel(Button button) { pc_.keyboard.PushMouse(Mouse(button, Action::Press, 10, 10)); }

    // Every cell's character and attribute.
    std::string Cells() const {
        std::string cells;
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
        Later();
        input();
        std::string screen;
        Check([&] { screen = Cells(); });
        for (std::uint16_t key : closing) {
            Key(key);
        }
        Leave();
        EXPECT_EQ(Run({}), 0);
        return screen;
    }
};

TEST_F(ListMouseTest, EachActionDoesWhatItsKeysDo) {
    using namespace pc::key;
    struct Case {
        const char* name;
        std::function<void()> mouse;
        std::vector<std::uint16_t> keys;
        std::vector<std::uint16_t> closing;
    };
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
             Click(6, 20);
         },
         {kDown, kDown, kEnter},
         {kEsc}},
        {"two slow clicks do not",
         [this] {
             Click(6, 20);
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
        EXPECT_EQ(by_keys == untouched, c.keys.empty());
    }
}

// The exit question's (Y/N): a click on N stays, on Y leaves; a click on the rest of the
// question is no answer.
TEST_F(ListMouseTest, AClickOnYOrNAnswersTheExitQuestion) {
    Later();
    Key(pc::key::kEsc);
    Check([this] { EXPECT_EQ(Text(3, 6, 20), " EXIT TO DOS? (Y/N) ") << Dump(); });
    Click(3, 22);
    Click(3, 23);
    Check([this] { EXPECT_EQ(Text(3, 6, 5), " NAME") << Dump(); });  // the question closed
    Key(pc::key::kEsc);
    Click(3, 21);
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(pc_.keyboard.KeysLeft(), 0);
}

}  // namespace
}  // namespace odx
