/*
 * Draws a window straight onto the kit's screen and leaves the saving and restoring of the covered
 * cells to the kit. The constructor saves the area and keeps its id, which Close uses to put the
 * area back. Inside positions are turned into screen positions through inside(), and border texts
 * use the frame itself. The drawing methods do not ask whether the window is still open, so call
 * them only before it closes. The kit is held by reference and must outlive the window.
 */
#include "platform/kit/window.h"

#include <algorithm>

namespace kit {

Window::Window(Kit& kit, const Rect& frame, const WindowStyle& style)
    : kit_(kit),
      frame_(frame),
      style_(style),
      id_(kit.SaveArea(style.shadow ? WithShadow(frame) : frame)) {
    pc::Screen& screen = kit_.screen();
    Rect in = inside();
    screen.Fill(in.top, in.left, in.bottom, in.right, {' ', style_.text_attribute});
    DrawFrame(screen, frame_, style_.border, style_.frame_attribute);
    if (style_.shadow) {
        DrawShadow(screen, frame_);
    }
}

Window::~Window() {
    Close();
}

void Window::Close() {
    // The window may already be closed, by Close, by closing a lower window or by CloseAll. The
    // check makes a second Close, and the destructor after it, do nothing.
    if (kit_.IsOpen(id_)) {
        kit_.RestoreArea(id_);
    }
}

bool Window::open() const {
    return kit_.IsOpen(id_);
}

Rect Window::inside() const {
    return style_.border == Border::None ? frame_ : frame_.Inside();
}

void Window::Write(int row, int column, std::string_view text) {
    Write(row, column, text, style_.text_attribute);
}

void Window::Write(int row, int column, std::string_view text, uint8_t attribute) {
    Rect in = inside();
    if (row < 0 || row >= in.height() || column >= in.width()) {
        return;
    }
    // Text that starts left of the inside loses its first characters: at column -2, "ABCD" becomes
    // "CD" at column 0. The min keeps the cut within the text, as remove_prefix must not go past
    // its end.
    if (column < 0) {
        text.remove_prefix(std::min<size_t>(text.size(), static_cast<size_t>(-column)));
        column = 0;
    }
    size_t room = static_cast<size_t>(in.width() - column);
    kit_.screen().Write(in.top + row, in.left + column, text.substr(0, room), attribute);
}

void Window::Centre(int row, std::string_view text) {
    Centre(row, text, style_.text_attribute);
}

void Window::Centre(int row, std::string_view text, uint8_t attribute) {
    int width = inside().width();
    // The size is made an int so that a text wider than the window gives a negative number, which
    // max turns into 0; Write then cuts the right end.
    int column = std::max(0, (width - static_cast<int>(text.size())) / 2);
    Write(row, column, text, attribute);
}

void Window::Clear() {
    Rect in = inside();
    kit_.screen().Fill(in.top, in.left, in.bottom, in.right, {' ', style_.text_attribute});
}

void Window::ClearRow(int row) {
    Rect in = inside();
    if (row >= 0 && row < in.height()) {
        kit_.screen().Fill(in.top + row, in.left, in.top + row, in.right,
                           {' ', style_.text_attribute});
    }
}

void Window::Title(std::string_view text, uint8_t attribute) {
    CentreOnBorder(Edge::Top, text, attribute);
}

void Window::CentreOnBorder(Edge edge, std::string_view text, uint8_t attribute) {
    // The width includes the corners: 19 characters on a 41-column frame start at column 11.
    int column = std::max(0, (frame_.width() - static_cast<int>(text.size())) / 2);
    WriteOnBorder(edge, column, text, attribute);
}

void Window::WriteOnBorder(Edge edge, int column, std::string_view text, uint8_t attribute) {
    int row = edge == Edge::Top ? frame_.top : frame_.bottom;
    // A column past the right edge leaves no room, so the text becomes empty.
    size_t room = static_cast<size_t>(std::max(0, frame_.width() - column));
    kit_.screen().Write(row, frame_.left + column, text.substr(0, room), attribute);
}

void Window::Rule(int row, Border line, uint8_t attribute) {
    // The frame and its border style go along so that the rule's ends can be matched to the sides.
    DrawRule(kit_.screen(), frame_, style_.border, inside().top + row, line, attribute);
}

// The position is not limited to the inside, so the caller must give one that lies there.
void Window::PlaceCursor(int row, int column) {
    Rect in = inside();
    kit_.screen().MoveCursor(in.top + row, in.left + column);
    kit_.screen().ShowCursor(true);
}

}  // namespace kit
