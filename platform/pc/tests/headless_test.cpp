/*
 * Drives the Headless machine's keyboard, clock, screen and speaker without a terminal. Keys,
 * pauses and actions wait in one queue, and reading works through it in order. Waiting moves a
 * virtual clock forward instead of taking real time, so the tests can check exact tick counts.
 */
#include "platform/pc/headless.h"

#include <gtest/gtest.h>

#include "platform/pc/keys.h"

namespace pc {
namespace {

TEST(Headless, KeysComeInOrderWithTheirCodes) {
    Headless pc;
    pc.keyboard.Type("Ab");
    pc.keyboard.Push(key::kEnter);
    EXPECT_TRUE(pc.keyboard.KeyWaiting());
    EXPECT_EQ(pc.keyboard.ReadKey(), 0x1E41);
    EXPECT_EQ(pc.keyboard.ReadKey(), 0x3062);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kEnter);
    EXPECT_FALSE(pc.keyboard.KeyWaiting());
}

TEST(Headless, WaitingForAKeyThatDoesNotComeCostsOnlyVirtualTime) {
    Headless pc;
    EXPECT_FALSE(pc.keyboard.WaitForKey(91));
    EXPECT_EQ(pc.clock.Ticks(), 91);
}

TEST(Headless, PausedKeysArriveLater) {
    Headless pc;
    pc.keyboard.Pause(50);
    pc.keyboard.Push(key::kEsc);
    EXPECT_FALSE(pc.keyboard.KeyWaiting());
    EXPECT_FALSE(pc.keyboard.WaitForKey(20));
    EXPECT_EQ(pc.clock.Ticks(), 20);
    // 20 of the 50 ticks have passed, so the key comes after 30 more and the wait ends there, at
    // 50, not at 20 + 91.
    EXPECT_TRUE(pc.keyboard.WaitForKey(91));
    EXPECT_EQ(pc.clock.Ticks(), 50);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kEsc);
}

TEST(Headless, ReadKeySleepsThroughAPause) {
    Headless pc;
    pc.keyboard.Pause(10);
    pc.keyboard.Push(key::kEnter);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kEnter);
    EXPECT_EQ(pc.clock.Ticks(), 10);
}

TEST(Headless, FlushDropsOnlyKeysAlreadyTyped) {
    Headless pc;
    pc.keyboard.Type("xy");
    pc.keyboard.Pause(5);
    pc.keyboard.Push(key::kEnter);
    pc.keyboard.Flush();
    EXPECT_EQ(pc.keyboard.KeysLeft(), 1);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kEnter);
    EXPECT_EQ(pc.keyboard.FlushCount(), 1);
}

TEST(Headless, ActionsRunWhenReadingReachesThem) {
    Headless pc;
    int seen = -1;
    pc.keyboard.Push(key::kUp);
    pc.keyboard.Then([&] { seen = pc.screen.At(0, 0).character; });
    pc.keyboard.Push(key::kDown);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kUp);
    // Written between the two reads: the action sees Q only if it runs during the second ReadKey,
    // not when it was queued.
    pc.screen.Write(0, 0, "Q", 0x07);
    EXPECT_EQ(pc.keyboard.ReadKey(), key::kDown);
    EXPECT_EQ(seen, 'Q');
}

TEST(Headless, TonesAreRecordedAndTakeTheirTime) {
    Headless pc;
    pc.speaker.Tone(500, std::chrono::milliseconds(300));
    pc.speaker.Tone(897, std::chrono::milliseconds(5));
    ASSERT_EQ(pc.speaker.tones().size(), 2u);
    EXPECT_EQ(pc.speaker.tones()[0], (RecordedTone{500, std::chrono::milliseconds(300), 0}));
    EXPECT_EQ(pc.speaker.tones()[1].at_tick, 5);  // 300 ms is five and a half ticks
}

TEST(HeadlessDeathTest, ReadingPastTheQueueAbortsWithAMessage) {
    Headless pc;
    // The statement runs in a child process, and the text is matched against what that process
    // prints to stderr.
    EXPECT_DEATH(pc.keyboard.ReadKey(), "none is queued");
}

}  // namespace
}  // namespace pc
