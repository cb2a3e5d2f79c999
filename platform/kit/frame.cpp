/*
 * Draws box frames, shadows and horizontal rules straight into screen cells from a rectangle whose
 * four edges are inclusive. The line style picks a set of CP437 characters, and Junction supplies
 * the characters that tie a rule to the frame's sides.
 */
#include "platform/kit/frame.h"

namespace kit {
namespace {

struct FrameCharacters {
    uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

constexpr FrameCharacters kSingle = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr FrameCharacters kDouble = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};

// Anything but Double gives the single set, None included, so DrawFrame has to turn None away
// itself.
const FrameCharacters& CharactersOf(Border border) {
    return border == Border::Double ? kDouble : kSingle;
}

}  // namespace

void DrawFrame(pc::Screen& screen, const Rect& frame, Border border, uint8_t attribute) {
    if (border == Border::None) {
        return;
    }
    const FrameCharacters& c = CharactersOf(border);
    // The loops leave out the corners, which are put last: a frame from column 29 to 45 gets
    // horizontals in 30 to 44.
    for (int column = frame.left + 1; column < frame.right; ++column) {
        screen.Put(frame.top, column, {c.horizontal, attribute});
        screen.Put(frame.bottom, column, {c.horizontal, attribute});
    }
    for (int row = frame.top + 1; row < frame.bottom; ++row) {
        screen.Put(row, frame.left, {c.vertical, attribute});
        screen.Put(row, frame.right, {c.vertical, attribute});
    }
    screen.Put(frame.top, frame.left, {c.top_left, attribute});
    screen.Put(frame.top, frame.right, {c.top_right, attribute});
    screen.Put(frame.bottom, frame.left, {c.bottom_left, attribute});
    screen.Put(frame.bottom, frame.right, {c.bottom_right, attribute});
}

// For rows 3 to 21 and columns 29 to 45, the side strip covers rows 4 to 22 in columns 46 and 47,
// and the bottom strip starts at row 22, column 31.
void DrawShadow(pc::Screen& screen, const Rect& frame) {
    for (int row = frame.top + 1; row <= frame.bottom + 1; ++row) {
        screen.Paint(row, frame.right + 1, 2, kShadowAttribute);
    }
    screen.Paint(frame.bottom + 1, frame.left + 2, frame.width(), kShadowAttribute);
}

// Code that saves the screen under a shadowed frame needs this larger area, since the shadow lies
// outside the frame.
Rect WithShadow(const Rect& frame) {
    return {frame.top, frame.left, frame.bottom + 1, frame.right + 2};
}

// A frame_border of None counts as single here; DrawRule does not ask for a junction in that case.
uint8_t Junction(Border frame_border, Border line, bool left_side) {
    bool double_frame = frame_border == Border::Double;
    bool double_line = line == Border::Double;
    if (double_frame) {
        return double_line ? (left_side ? 0xCC : 0xB9) : (left_side ? 0xC7 : 0xB6);
    }
    return double_line ? (left_side ? 0xC6 : 0xB5) : (left_side ? 0xC3 : 0xB4);
}

void DrawRule(pc::Screen& screen, const Rect& frame, Border frame_border, int row, Border line,
              uint8_t attribute) {
    uint8_t horizontal = CharactersOf(line).horizontal;
    // The line runs over the side columns too, so the junctions must be put afterwards to replace
    // its ends.
    for (int column = frame.left; column <= frame.right; ++column) {
        screen.Put(row, column, {horizontal, attribute});
    }
    if (frame_border != Border::None) {
        screen.Put(row, frame.left, {Junction(frame_border, line, true), attribute});
        screen.Put(row, frame.right, {Junction(frame_border, line, false), attribute});
    }
}

}  // namespace kit
