/*
 * Paints the opening screen from back to front: the shade over every row down to the status row,
 * the status bar over the last of them, then a box with the build credit in its bottom border,
 * which stays until the key wait ends.
 */
#include "quickdir/title.h"

#include <cstdio>

#include "platform/kit/window.h"
#include "quickdir/colours.h"
#include "quickdir/messages.h"

namespace quickdir {
namespace {

constexpr int kTitleTicks = 72;

}  // namespace

void DrawStatusBar(pc::Screen& screen, std::string_view text) {
    screen.Fill(kStatusRow, 0, kStatusRow, pc::kColumns - 1, {' ', kStatusBar});
    // With 80 columns, a text of 30 characters starts at column 25.
    screen.Write(kStatusRow, (pc::kColumns - static_cast<int>(text.size())) / 2, text, kStatusText);
}

std::string CompiledCredit() {
    // snprintf cuts a longer credit to 79 characters.
    char credit[80];
    std::snprintf(credit, sizeof credit, kCompiled, KESTREL_BUILD_DATE, KESTREL_BUILD_TIME);
    return credit;
}

void ShowTitle(kit::Kit& kit) {
    pc::Screen& screen = kit.screen();
    screen.ShowCursor(false);
    screen.Fill(0, 0, kStatusRow, pc::kColumns - 1, {kShadeCharacter, kShade});
    DrawStatusBar(screen, kTitleStatus);
    kit::Window box(kit, kit::Centred(8, 61), {kit::Border::Double, kTitleBox, kTitleBox, true});
    box.Centre(0, kTitleLine);
    box.CentreOnBorder(kit::Edge::Bottom, CompiledCredit(), kTitleBox);
    kit.WaitKey(kTitleTicks);
}

}  // namespace quickdir
