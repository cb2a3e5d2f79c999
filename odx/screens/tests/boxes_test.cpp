// The shared boxes: the error and notice boxes in both colour schemes, and the cut of a
// message wider than the box.

#include "odx/screens/boxes.h"

#include <gtest/gtest.h>

#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

// Opens the error and notice boxes on a headless PC and looks at the screen while they are up. The
// calls come back after the box has closed, so the checks are queued on the keyboard beforehand,
// followed by the Enter that closes the box. What is left is examined after the call: the tones,
// the key queue and the cleared row.
struct Case {
    const char* name;
    const Colours& colours;
    bool notice;
    std::uint8_t attribute;
};

TEST(MessageBoxes, StandInRows13To15InTheirColours) {
    const Case cases[] = {
        {"colour error", kColourScheme, false, 0x4F},
        {"colour notice", kColourScheme, true, 0x1E},
        {"monochrome error", kMonochromeScheme, false, 0x0F},
        {"monochrome notice", kMonochromeScheme, true, 0x07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pc::Headless pc;
        kit::Kit kit(pc.devices());
        Editor editor(kit, c.colours);
        pc.keyboard.Pause(1);
        pc.keyboard.Then([&] {
            EXPECT_EQ(pc.screen.Text(13, 1, 2), "\xC9\xCD");
            EXPECT_EQ(pc.screen.Text(14, 1, 12),
                      "\xBA"
                      "NO MATCHES ");
            EXPECT_EQ(pc.screen.Text(15, 78, 1), "\xBC");
            // Runs over the border columns 1 and 78 too, since the frame and the text share one
            // colour.
            for (int column = 1; column <= 78; ++column) {
                EXPECT_EQ(pc.Attribute(14, column), c.attribute) << column;
            }
        });
        pc.keyboard.Push(pc::key::kEnter);
        if (c.notice) {
            ShowNotice(editor, "NO MATCHES");
        } else {
            ShowError(editor, "NO MATCHES");
        }
        // Both kinds of box sound one tone.
        EXPECT_EQ(pc.speaker.tones().size(), 1u);
        EXPECT_EQ(pc.keyboard.KeysLeft(), 0);  // the key that closed the box was consumed
        EXPECT_EQ(pc.screen.Text(14, 2, 10), std::string(10, ' '));  // and the box has gone
    }
}

TEST(MessageBoxes, AMessageWiderThanTheBoxIsCutToFit) {
    pc::Headless pc;
    kit::Kit kit(pc.devices());
    Editor editor(kit);
    // Four characters too many: the text has columns 2 to 77, which is 76, and column 78 must
    // still show the border.
    const std::string message(80, 'W');
    pc.keyboard.Pause(1);
    pc.keyboard.Then([&] {
        EXPECT_EQ(pc.screen.Text(14, 2, 76), std::string(76, 'W'));
        EXPECT_EQ(pc.screen.Text(14, 78, 1), "\xBA");
    });
    pc.keyboard.Push(pc::key::kEnter);
    ShowError(editor, message);
}

}  // namespace
}  // namespace odx
