/*
 * Shows the two notices on a headless machine whose clock moves with the queued pauses. They treat
 * the key that ends them differently: the invalid key screen leaves it in the keyboard for the
 * caller, while the continue screen reads it away. The continue screen also drops one key typed
 * ahead before it waits, and beeps until a key comes.
 */
#include "protmenu/notices.h"

#include <gtest/gtest.h>

#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace protmenu {
namespace {

constexpr Colours kColours{0x07, 0x03, 0x0B};

TEST(InvalidKeyScreen, ShowsItsTextsAndLeavesTheKeyWaiting) {
    pc::Headless pc;
    // Starts in another colour, so the attribute check at the corner shows that the notice cleared
    // the whole screen.
    pc.screen.Clear(0x03);
    pc.keyboard.Pause(40);
    pc.keyboard.Type("a");
    ShowInvalidKey(pc.devices(), kColours);
    EXPECT_EQ(pc.screen.Text(11, 29, 20), "Invalid key pressed!") << pc.Dump();
    EXPECT_EQ(pc.screen.Text(14, 26, 25), "Press any key to continue");
    EXPECT_EQ(pc.Attribute(0, 0), 0x07);
    EXPECT_EQ(pc.Attribute(11, 29), 0x07);
    // The wait lasted exactly the 40 ticks that pass before the key arrives.
    EXPECT_EQ(pc.clock.Ticks(), 40);
    EXPECT_EQ(pc.keyboard.KeysLeft(), 1);
    EXPECT_EQ(pc::key::Character(pc.keyboard.ReadKey()), 'a');
}

TEST(ContinueScreen, BeepsUntilAKeyAndReadsThatKey) {
    pc::Headless pc;
    pc.keyboard.Pause(30);  // a little over 1.6 seconds: three beeps
    pc.keyboard.Push(pc::key::kEnter);
    pc.keyboard.Type("b");
    ShowContinue(pc.devices(), kColours);
    EXPECT_EQ(pc.screen.Text(11, 27, 24), "Press space to continue.") << pc.Dump();
    EXPECT_EQ(pc.Attribute(11, 27), 0x07);
    ASSERT_EQ(pc.speaker.tones().size(), 3u);
    for (const pc::RecordedTone& tone : pc.speaker.tones()) {
        EXPECT_EQ(tone.frequency_hz, 500);
        EXPECT_EQ(tone.length, std::chrono::milliseconds(300));
    }
    // A second has about 18.2 ticks, so 600 ms is 10.9 ticks, counted as 10.
    EXPECT_EQ(pc.speaker.tones()[1].at_tick, 10);  // 600 ms after the first
    EXPECT_EQ(pc.keyboard.KeysLeft(), 1);          // Enter ended the wait and is gone
    EXPECT_EQ(pc::key::Character(pc.keyboard.ReadKey()), 'b');
}

TEST(ContinueScreen, DropsOneKeyTypedAheadFirst) {
    pc::Headless pc;
    pc.keyboard.Type("x");
    pc.keyboard.Pause(5);
    pc.keyboard.Push(pc::key::kSpace);
    ShowContinue(pc.devices(), kColours);
    EXPECT_EQ(pc.speaker.tones().size(), 1u);
    // Had x been taken as the answer, the space would still be waiting here.
    EXPECT_EQ(pc.keyboard.KeysLeft(), 0);
}

}  // namespace
}  // namespace protmenu
