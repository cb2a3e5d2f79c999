#pragma once
// Rectangles of screen cells, rows and columns counted from 0, both corners included.

#include "platform/pc/screen.h"

namespace kit {

struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
    // The cells inside a frame drawn on this rectangle's edge.
    Rect Inside() const { return {top + 1, left + 1, bottom - 1, right - 1}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// `height` rows by `width` columns in the middle of the screen; an odd spare row or column
// goes below or to the right (8 x 61 gives rows 8 to 15, columns 9 to 69).
constexpr Rect Centred(int height, int width) {
    int top = (pc::kRows - height) / 2;
    int left = (pc::kColumns - width) / 2;
    return {top, left, top + height - 1, left + width - 1};
}

// Rows `top` to `bottom`, `width` columns centred across the screen.
constexpr Rect CentredAcross(int top, int bottom, int width) {
    int left = (pc::kColumns - width) / 2;
    return {top, left, bottom, left + width - 1};
}

}  // namespace kit
