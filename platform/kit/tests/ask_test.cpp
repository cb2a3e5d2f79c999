/*
 * Checks the yes/no prompt on a headless PC: keys are queued first, the prompt runs, and then the
 * answer, the screen cells and the beeps are compared. The prompt does not return until it has an
 * answer, so each queue has to end with a key that gives one. Callbacks in the queue look at the
 * screen or the kit while the prompt is still waiting.
 */
#include "platform/kit/ask.h"

#include <gtest/gtest.h>

#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using testing::TextAt;

class AskTest : public ::testing::Test {
  protected:
    // Has to stand before the kit, which is built from its devices; members are made in
    // declaration order.
    pc::Headless pc;
    Kit kit{pc.devices()};
};

TEST_F(AskTest, AnswersByKey) {
    struct Case {
        uint16_t key;
        bool default_yes;
        bool answer;
        const char* shown;
    };
    // The blank in "No " shows that the last letter of a "Yes" shown as the default has been
    // wiped.
    const Case cases[] = {
        {ForCharacter('y'), false, true, "Yes"},
        {ForCharacter('Y'), false, true, "Yes"},
        {ForCharacter('n'), true, false, "No "},
        {ForCharacter('N'), true, false, "No "},
        {kEnter, true, true, "Yes"},
        {kEnter, false, false, "No "},
    };
    for (const Case& c : cases) {
        // A new PC and kit for each case, so that no key or screen cell carries over from the one
        // before.
        pc::Headless local;
        Kit local_kit(local.devices());
        local.keyboard.Push(c.key);
        EXPECT_EQ(
            AskYesNo(local_kit,
                     {.row = 14, .column = 57, .default_yes = c.default_yes, .attribute = 0x1E}),
            c.answer);
        EXPECT_EQ(TextAt(local, 14, 57, 3), c.shown);
    }
}

TEST_F(AskTest, DefaultShownWithTheCursorOnItAndOtherKeysIgnored) {
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 14, 65, 2), "No");
        EXPECT_EQ(pc.Attribute(14, 65), 0x1E);
        EXPECT_EQ(pc.screen.cursor().column, 65);
        EXPECT_TRUE(pc.screen.cursor().visible);
    });
    // Neither Esc nor x may answer or beep; y then answers against the default.
    pc.keyboard.Push(kEsc);
    pc.keyboard.Type("x");
    pc.keyboard.Type("y");
    EXPECT_TRUE(AskYesNo(kit, {.row = 14, .column = 65, .default_yes = false, .attribute = 0x1E}));
    EXPECT_TRUE(pc.speaker.tones().empty());
}

TEST_F(AskTest, OtherKeysCanBeep) {
    pc.keyboard.Push(kEsc);
    pc.keyboard.Push(kEnter);
    // Esc gives the one beep, and Enter takes the default, which is yes when not set.
    EXPECT_TRUE(AskYesNo(kit, {.row = 3, .column = 27, .beep_on_other_keys = true}));
    EXPECT_EQ(pc.speaker.tones().size(), 1u);
}

TEST_F(AskTest, OwnTextsKeysTypedAheadAndHelp) {
    pc.keyboard.Type("n");  // typed ahead: dropped
    // Keeps the second key apart from the one typed ahead, so that the flush drops only the first.
    pc.keyboard.Pause(1);
    int seen = 0;
    pc.keyboard.Then([&] { seen = kit.help_category(); });
    pc.keyboard.Type("N");
    bool answer = AskYesNo(kit, {.row = 5,
                                 .column = 30,
                                 .attribute = 0x3E,
                                 .yes_text = "Y",
                                 .no_text = "N",
                                 .flush_first = true,
                                 .help = 19});
    EXPECT_FALSE(answer);
    EXPECT_EQ(TextAt(pc, 5, 30, 1), "N");
    EXPECT_EQ(seen, 19);
    // The prompt's help category, 19, holds only while it runs.
    EXPECT_EQ(kit.help_category(), 0);
}

}  // namespace
}  // namespace kit
