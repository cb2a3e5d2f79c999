#pragma once
// Windows: a rectangle of the screen, framed or not, with an optional shadow. Opening saves
// what lies beneath (shadow included); closing puts it back, with the cursor as it was.
// Windows stack: closing one also closes every window opened after it and still open.
//
//   kit::Window box(kit, {13, 1, 15, 78}, {.border = kit::Border::Double,
//                                          .frame_attribute = 0x4F, .text_attribute = 0x4F});
//   box.Write(0, 1, "MESSAGE");                // inside row 0, column 1: screen 14, 3
//   box.Title("\xB5 Revise Entry 5 \xC6", 0x1E);  // centred on the top border
//   // ... closes when `box` goes out of scope, or by box.Close()
//
// Positions given to the Write, Centre and cursor functions count from the first cell
// inside the frame (for a frameless window, from its top left cell); text is cut at the
// inside's right edge. Border texts count columns from the window's left edge (the corner).

#include <cstdint>
#include <string_view>

#include "platform/kit/frame.h"
#include "platform/kit/kit.h"
#include "platform/kit/rect.h"

namespace kit {

struct WindowStyle {
    Border border = Border::Double;
    uint8_t frame_attribute = 0x07;
    uint8_t text_attribute = 0x07;
    bool shadow = false;
};

enum class Edge { Top, Bottom };

class Window {
  public:
    // Opens the window: saves beneath, draws the frame and shadow and clears the inside.
    Window(Kit& kit, const Rect& frame, const WindowStyle& style);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Close();
    bool open() const;

    const Rect& frame() const { return frame_; }
    // The inside in screen positions (the frame itself for a frameless window).
    Rect inside() const;

    void Write(int row, int column, std::string_view text);
    void Write(int row, int column, std::string_view text, uint8_t attribute);
    // Text centred across the inside of the row (an odd spare column goes to the right).
    void Centre(int row, std::string_view text);
    void Centre(int row, std::string_view text, uint8_t attribute);
    // Blanks the inside, or one row of it, in the text attribute.
    void Clear();
    void ClearRow(int row);

    // Text on a border: centred (Title, CentreOnBorder) or from a column of the window.
    void Title(std::string_view text, uint8_t attribute);
    void CentreOnBorder(Edge edge, std::string_view text, uint8_t attribute);
    void WriteOnBorder(Edge edge, int column, std::string_view text, uint8_t attribute);

    // A horizontal rule across the window at inside row `row`, joined to the frame.
    void Rule(int row, Border line, uint8_t attribute);

    // Puts the cursor at an inside position and shows it.
    void PlaceCursor(int row, int column);

  private:
    Kit& kit_;
    Rect frame_;
    WindowStyle style_;
    int id_;
};

}  // namespace kit
