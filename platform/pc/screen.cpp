/*
 * Keeps the cells row after row in one array, so row 2, column 5 is index 165, and leaves out
 * places off the screen when reading or writing them. Changes stay in memory until the attached
 * presenter shows them.
 */
#include "platform/pc/screen.h"

#include <algorithm>

namespace pc {

Screen::Screen() {
    cells_.fill(Cell{});
}

bool Screen::OnScreen(int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

// The reference is to the live cell, so later writes show through it; places off the screen share
// one constant blank.
const Cell& Screen::At(int row, int column) const {
    static const Cell kBlank{};
    return OnScreen(row, column) ? cells_[row * kColumns + column] : kBlank;
}

void Screen::Put(int row, int column, Cell cell) {
    if (OnScreen(row, column)) {
        cells_[row * kColumns + column] = cell;
    }
}

// Each character is clipped by itself, so "abcd" written at column -2 shows "cd" from column 0.
void Screen::Write(int row, int column, std::string_view text, uint8_t attribute) {
    for (size_t i = 0; i < text.size(); ++i) {
        Put(row, column + static_cast<int>(i), Cell{static_cast<uint8_t>(text[i]), attribute});
    }
}

void Screen::WriteCharacters(int row, int column, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        int c = column + static_cast<int>(i);
        if (OnScreen(row, c)) {
            cells_[row * kColumns + c].character = static_cast<uint8_t>(text[i]);
        }
    }
}

void Screen::Paint(int row, int column, int count, uint8_t attribute) {
    for (int c = column; c < column + count; ++c) {
        if (OnScreen(row, c)) {
            cells_[row * kColumns + c].attribute = attribute;
        }
    }
}

void Screen::Fill(int top, int left, int bottom, int right, Cell cell) {
    // The bounds are clamped before the loops, and a rectangle whose bottom is above its top
    // changes nothing.
    for (int r = std::max(top, 0); r <= std::min(bottom, kRows - 1); ++r) {
        for (int c = std::max(left, 0); c <= std::min(right, kColumns - 1); ++c) {
            cells_[r * kColumns + c] = cell;
        }
    }
}

void Screen::Clear(uint8_t attribute) {
    cells_.fill(Cell{' ', attribute});
}

// The result can be shorter than `count`: from column 78, a count of 5 gives two characters.
std::string Screen::Text(int row, int column, int count) const {
    std::string text;
    for (int c = column; c < column + count && c < kColumns; ++c) {
        if (OnScreen(row, c)) {
            text += static_cast<char>(cells_[row * kColumns + c].character);
        }
    }
    return text;
}

// The place is stored unclipped; a back end has to cope with a cursor off the screen.
void Screen::MoveCursor(int row, int column) {
    cursor_.row = row;
    cursor_.column = column;
}

void Screen::SetCursorShape(uint8_t start_line, uint8_t end_line) {
    cursor_.start_line = start_line;
    cursor_.end_line = end_line;
}

void Screen::Refresh() const {
    if (presenter_) {
        presenter_();
    }
}

}  // namespace pc
