/*
 * Checks mouse input from raw terminal bytes to keys. DecodeKey turns a report, in the numeric
 * form or the older form of three raw bytes, into a MouseEvent; DoubleClick pairs presses; the
 * headless keyboard hands queued events to a handler that answers with keys. Reports must be taken
 * or dropped whole, since bytes left behind could be read as typed characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/pc/headless.h"
#include "platform/pc/key_decoder.h"
#include "platform/pc/keys.h"
#include "platform/pc/mouse.h"

namespace pc {
namespace {

using Kind = DecodedKey::Kind;
using Button = MouseEvent::Button;
using Action = MouseEvent::Action;

MouseEvent Event(Button button, Action action, int row, int column) {
    MouseEvent event;
    event.button = button;
    event.action = action;
    event.row = row;
    event.column = column;
    return event;
}

MouseEvent WithModifiers(MouseEvent event, bool shift, bool alt, bool ctrl) {
    event.shift = shift;
    event.alt = alt;
    event.ctrl = ctrl;
    return event;
}

// Builds a report in the older form: each value is one byte with 32 added, column before row.
// X10(0, 1, 1) ends in a space and two exclamation marks. Column 223 gives 255, the largest value
// a byte holds.
std::string X10(int code, int column, int row) {
    return std::string("\x1b[M") + static_cast<char>(code + 32) + static_cast<char>(column + 32) +
           static_cast<char>(row + 32);
}

// The bytes count from 1 and put the column first, while the event counts from 0: 12;5 becomes row
// 4, column 11. The button number also carries flags: 4 is shift, 8 alt, 16 ctrl, 32 a drag and 64
// the wheel, so 24 is alt and ctrl together.
struct Report {
    std::string bytes;
    MouseEvent event;
};

TEST(MouseReports, DecodeToTheirEvents) {
    const Report reports[] = {
        {"\x1b[<0;1;1M", Event(Button::Left, Action::Press, 0, 0)},
        {"\x1b[<0;12;5m", Event(Button::Left, Action::Release, 4, 11)},
        {"\x1b[<1;80;25M", Event(Button::Middle, Action::Press, 24, 79)},
        {"\x1b[<2;3;4M", Event(Button::Right, Action::Press, 3, 2)},
        {"\x1b[<32;7;9M", Event(Button::Left, Action::Drag, 8, 6)},
        {"\x1b[<64;10;10M", Event(Button::WheelUp, Action::Press, 9, 9)},
        {"\x1b[<65;10;10M", Event(Button::WheelDown, Action::Press, 9, 9)},
        {"\x1b[<4;2;2M",
         WithModifiers(Event(Button::Left, Action::Press, 1, 1), true, false, false)},
        {"\x1b[<24;2;2M",
         WithModifiers(Event(Button::Left, Action::Press, 1, 1), false, true, true)},
        {"\x1b[<0;300;2M", Event(Button::Left, Action::Press, 1, 299)},
        {"\x1b[<0;00000000000000000000012;1M", Event(Button::Left, Action::Press, 0, 11)},
        {X10(0, 1, 1), Event(Button::Left, Action::Press, 0, 0)},
        {X10(3, 5, 6), Event(Button::None, Action::Release, 5, 4)},
        {X10(34, 5, 6), Event(Button::Right, Action::Drag, 5, 4)},
        {X10(65, 80, 25), Event(Button::WheelDown, Action::Press, 24, 79)},
        {X10(16, 223, 2),
         WithModifiers(Event(Button::Left, Action::Press, 1, 222), false, false, true)},
    };
    for (const Report& report : reports) {
        // Leaves out the first byte, ESC, so that a failure message does not send a live sequence
        // to the terminal.
        SCOPED_TRACE(report.bytes.substr(1));
        // The extra x belongs to the next key and must stay out of the length.
        const DecodedKey decoded = DecodeKey(report.bytes + "x", false);
        EXPECT_EQ(decoded.kind, Kind::Mouse);
        EXPECT_EQ(decoded.length, report.bytes.size());
        EXPECT_EQ(decoded.mouse, report.event);
    }
}

TEST(MouseReports, SplitReportsWaitForTheirEnd) {
    const std::string report = "\x1b[<0;123;12M";
    for (size_t cut = 1; cut < report.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(DecodeKey(report.substr(0, cut), false).kind, Kind::Partial);
    }
    // Not a report after all, but not ended yet either.
    EXPECT_EQ(DecodeKey("\x1b[<0+", false).kind, Kind::Partial);
    // The sequence breaks off at 0x8F, which cannot be part of it: the 11 bytes before it are
    // taken, and it and the m stay.
    EXPECT_EQ(DecodeKey("\x1b[<0+12;<0;\x8fm", false).length, 11u);
    const std::string x10 = X10(0, 3, 4);
    for (size_t cut = 3; cut < x10.size(); ++cut) {
        EXPECT_EQ(DecodeKey(x10.substr(0, cut), false).kind, Kind::Partial);
    }
}

TEST(MouseReports, BrokenOrUnusedReportsAreSkipped) {
    const std::string cases[] = {
        "\x1b[<0;5M",      // two numbers only
        "\x1b[<0;5;;M",    // an empty number
        "\x1b[<0;5;6;7M",  // four numbers
        "\x1b[<0;5;6X",    // another final byte
        "\x1b[<128;5;6M",  // an extra button
        "\x1b[<66;5;6M",   // the wheel to the side
        "\x1b[<35;5;6M",   // moved with no button
        X10(128, 5, 6),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(1));
        const DecodedKey decoded = DecodeKey(bytes + "a", false);
        EXPECT_EQ(decoded.kind, Kind::Skipped);
        EXPECT_EQ(decoded.length, bytes.size());
    }
    // Cut off for good: dropped whole.
    EXPECT_EQ(DecodeKey("\x1b[<0;5", true).kind, Kind::Skipped);
    EXPECT_EQ(DecodeKey("\x1b[<0;5", true).length, 6u);
    EXPECT_EQ(DecodeKey("\x1b[M !", true).kind, Kind::Skipped);
}

TEST(DoubleClicks, AreTwoPressesOnOneRowWithinHalfASecond) {
    const MouseEvent on_row_3 = Event(Button::Left, Action::Press, 3, 10);
    const MouseEvent on_row_4 = Event(Button::Left, Action::Press, 4, 10);
    DoubleClick clicks;
    // A completed pair is forgotten, so the press at 110 pairs with nothing although it comes 1
    // tick after 109. A press that fails to pair becomes the first of the next pair, as the one on
    // row 4 does. 9 ticks are still close enough, 10 are not.
    EXPECT_FALSE(clicks.Press(on_row_3, 100));
    EXPECT_TRUE(clicks.Press(on_row_3, 109));   // 494 ms
    EXPECT_FALSE(clicks.Press(on_row_3, 110));  // a third press starts again
    EXPECT_FALSE(clicks.Press(on_row_3, 120));  // 549 ms
    EXPECT_FALSE(clicks.Press(on_row_4, 121));  // another row
    EXPECT_TRUE(clicks.Press(on_row_4, 121));
}

TEST(HeadlessMouse, EventsBecomeTheHandlersKeysWhenReached) {
    Headless pc;
    int row_seen = -1;
    pc.keyboard.SetMouseHandler([&](const MouseEvent& event) {
        row_seen = event.row;
        return event.LeftPress() ? std::vector<uint16_t>{key::kDown, key::kEnter}
                                 : std::vector<uint16_t>{};
    });
    pc.keyboard.Push(key::kUp);
    pc.keyboard.PushMouse(Event(Button::Left, Action::Release, 2, 2));
    pc.keyboard.PushMouse(Event(Button::Left, Action::Press, 7, 2));
    pc.keyboard.Push(key::kEsc);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kUp);
    EXPECT_EQ(row_seen, -1);  // not before the reading reaches it
    // This one read passes over the release, which gives no keys, and reaches the press. The
    // press's second key is kept for the next read, ahead of Esc.
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kDown);
    EXPECT_EQ(row_seen, 7);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kEnter);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kEsc);
}

TEST(HeadlessMouse, DoesNothingWhileTheSizeNoticeIsUp) {
    Headless pc;
    pc.keyboard.SetMouseHandler([](const MouseEvent&) { return std::vector<uint16_t>{key::kUp}; });
    pc.Resize(24, 80);
    pc.keyboard.PushMouse(Event(Button::Left, Action::Press, 1, 1));
    // Runs once reading has got past the mouse event, so the press is met at 24 rows and Esc at
    // 25.
    pc.keyboard.Then([&] { pc.Resize(25, 80); });
    pc.keyboard.Push(key::kEsc);
    // The handler would have given Up, so reading Esc first shows that the press was dropped.
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kEsc);
    EXPECT_TRUE(pc.speaker.tones().empty());
}

}  // namespace
}  // namespace pc
