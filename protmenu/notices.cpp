/*
 * Shows the two screens between menus and holds the program there until a key comes. A MouseScope
 * in each lets a click count as a key while the wait lasts.
 */
#include "protmenu/notices.h"

#include <chrono>

#include "platform/pc/keys.h"
#include "protmenu/text_writer.h"

namespace protmenu {
namespace {

constexpr int kBeepHz = 500;
constexpr std::chrono::milliseconds kBeepLength{300};
constexpr std::chrono::milliseconds kSilence{300};
constexpr int kKeyWaitTicks = 18;

}  // namespace

void ShowInvalidKey(pc::Devices devices, const Colours& colours) {
    TextWriter out(devices.screen, colours.normal);
    out.Clear();
    out.GoTo(30, 12);
    out.Write("Invalid key pressed!");
    out.GoTo(27, 15);
    out.Write("Press any key to continue");
    // The key stays unread and goes to the menu, where Enter is no command and picks nothing, so a
    // click only brings the menu back.
    const pc::MouseScope click(devices.keyboard, pc::ClickIsKey(pc::key::kEnter));
    while (!devices.keyboard.WaitForKey(kKeyWaitTicks)) {
    }
}

void ShowContinue(pc::Devices devices, const Colours& colours) {
    // Only one key is dropped; a second one typed ahead ends the wait before the first beep.
    if (devices.keyboard.KeyWaiting()) {
        devices.keyboard.ReadKey();
    }
    TextWriter out(devices.screen, colours.normal);
    out.Clear();
    out.GoTo(28, 12);
    out.Write("Press space to continue.");
    const pc::MouseScope click(devices.keyboard, pc::ClickIsKey(pc::key::kSpace));
    while (!devices.keyboard.KeyWaiting()) {
        devices.speaker.Tone(kBeepHz, kBeepLength);
        devices.clock.Sleep(kSilence);
    }
    devices.keyboard.ReadKey();
}

}  // namespace protmenu
