/*
 * Draws a one-line question, puts the cursor on its answer cell and lets a single key decide.
 * There is no loop, so a wrong key is not asked again but counts as no.
 */
#include "quickdir/confirm.h"

#include <string>

#include "platform/kit/ask.h"
#include "platform/kit/window.h"
#include "platform/pc/keys.h"
#include "quickdir/colours.h"
#include "quickdir/messages.h"

namespace quickdir {

bool AreYouSure(kit::Kit& kit) {
    kit::Window window(kit, kit::Centred(3, 41), {kit::Border::Double, kWindow, kWindow, true});
    const std::string prompt = kAreYouSure;
    // The prompt and its answer cell, centred together.
    const int column = (window.inside().width() - static_cast<int>(prompt.size()) - 1) / 2;
    const int answer = column + static_cast<int>(prompt.size());
    window.Write(0, column, prompt);
    window.Write(0, answer, " ", kAnswer);
    window.PlaceCursor(0, answer);
    // The scope needs a name so that it lasts until the key has been read; a temporary would end
    // on this line.
    const pc::MouseScope clicks(kit.keyboard(), kit::YesNoClicks(kit.screen()));
    const uint8_t c = pc::key::Character(kit.keyboard().ReadKey());
    return c == 'Y' || c == 'y';
}

}  // namespace quickdir
