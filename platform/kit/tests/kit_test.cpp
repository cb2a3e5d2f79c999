/*
 * Tests the kit's shared services on simulated devices: reading keys with hot keys and time
 * limits, the beep, suspending the display and switching off the help key. Hot keys are handled
 * inside the reading calls, so a caller sees only the keys left over. Time is the simulated
 * clock's, counted in ticks, which lets the waiting tests check exact values without real delays.
 */
#include "platform/kit/kit.h"

#include <gtest/gtest.h>

#include "platform/kit/window.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;

class KitTest : public ::testing::Test {
  protected:
    pc::Headless pc;
    Kit kit{pc.devices()};
};

// The action runs inside the read, which then goes on waiting for another key. In WaitKey nothing
// follows, so the time runs out and the result is empty although the hot key was pressed. Once
// removed, the key reaches the caller like any other.
TEST_F(KitTest, HotKeyRunsAtAnyReadAndIsConsumed) {
    int pressed = 0;
    kit.SetHotKey(Alt('x'), [&] { ++pressed; });
    pc.keyboard.Push(Alt('x'));
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(kit.ReadKey(), kEnter);
    EXPECT_EQ(pressed, 1);
    pc.keyboard.Push(Alt('x'));
    EXPECT_EQ(kit.WaitKey(10), std::nullopt);
    EXPECT_EQ(pressed, 2);
    kit.RemoveHotKey(Alt('x'));
    pc.keyboard.Push(Alt('x'));
    EXPECT_EQ(kit.ReadKey(), Alt('x'));
}

// The action closes both windows from inside ReadKey while their Window objects are still in
// scope. Their destructors therefore run later on windows that are already closed.
TEST_F(KitTest, HotKeyMayCloseEveryWindow) {
    pc::Screen::Cells before = pc.screen.cells();
    kit.SetHotKey(Alt('x'), [&] { kit.CloseAll(); });
    Window a(kit, {1, 1, 10, 10}, {});
    Window b(kit, {5, 5, 20, 70}, {Border::Single, 0x2B, 0x2B, true});
    pc.keyboard.Push(Alt('x'));
    pc.keyboard.Push(kEsc);
    kit.ReadKey();
    EXPECT_EQ(pc.screen.cells(), before);
}

TEST_F(KitTest, WaitKeyGivesUpAfterItsTicks) {
    EXPECT_EQ(kit.WaitKey(91), std::nullopt);
    EXPECT_EQ(pc.clock.Ticks(), 91);
}

TEST_F(KitTest, WaitKeyReturnsAKeyThatComesInTime) {
    pc.keyboard.Pause(40);
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(kit.WaitKey(91), kEsc);
    // The wait ends as soon as the key arrives at tick 40 and does not use up the remaining 51.
    EXPECT_EQ(pc.clock.Ticks(), 40);
}

// The key comes at tick 100, after the limit of 72. The clock must stop at 72, and the key stays
// queued for a later read.
TEST_F(KitTest, WaitKeyDoesNotWaitPastItsTimeForALateKey) {
    pc.keyboard.Pause(100);
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(kit.WaitKey(72), std::nullopt);
    EXPECT_EQ(pc.clock.Ticks(), 72);
    EXPECT_EQ(pc.keyboard.KeysLeft(), 1);
}

TEST_F(KitTest, BeepUsesTheToneSet) {
    kit.SetBeep(897, std::chrono::milliseconds(5));
    kit.Beep();
    // Stops the test here if no tone was recorded, since the next lines read the first element.
    ASSERT_EQ(pc.speaker.tones().size(), 1u);
    EXPECT_EQ(pc.speaker.tones()[0].frequency_hz, 897);
    EXPECT_EQ(pc.speaker.tones()[0].length, std::chrono::milliseconds(5));
}

// The screen contents are held apart from the display, so they survive while it is suspended.
TEST_F(KitTest, SuspendAndResumeGoToTheDisplay) {
    pc.screen.Write(0, 0, "KEEP", 0x1F);
    kit.Suspend();
    kit.Resume();
    EXPECT_EQ(pc.display.suspends(), 1);
    EXPECT_EQ(pc.display.resumes(), 1);
    EXPECT_EQ(pc.screen.Text(0, 0, 4), "KEEP");
}

// Key 0 means no help key, so F1 goes to the caller instead of opening help.
TEST_F(KitTest, HelpKeyCanBeSwitchedOff) {
    kit.SetHelpKey(0);
    pc.keyboard.Push(F(1));
    EXPECT_EQ(kit.ReadKey(), F(1));
}

}  // namespace
}  // namespace kit
