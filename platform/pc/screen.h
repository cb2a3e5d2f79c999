#pragma once
// The PC text screen: 80 columns by 25 rows of cells, each a code page 437 character and a
// colour attribute (background in the high four bits, foreground in the low four), and the
// cursor. Programs and the window kit write only here; a back end shows it (the terminal) or
// keeps it for tests to read (headless). Rows and columns count from 0.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pc {

constexpr int kRows = 25;
constexpr int kColumns = 80;

struct Cell {
    uint8_t character = ' ';
    uint8_t attribute = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cursor's place, whether it shows, and its shape as the scan lines it covers (start and
// end, 0 to 7): 6–7 is the usual underline, 0–7 a full block.
struct Cursor {
    int row = 0;
    int column = 0;
    bool visible = true;
    uint8_t start_line = 6;
    uint8_t end_line = 7;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

class Screen {
  public:
    using Cells = std::array<Cell, kRows * kColumns>;

    // A blank screen: spaces in attribute 07 (grey on black), cursor at the top left.
    Screen();

    // The cell at row, column; a blank cell for a place off the screen.
    const Cell& At(int row, int column) const;
    void Put(int row, int column, Cell cell);

    // Writes text (CP437 bytes) from row, column in the attribute; what passes the end of the
    // row is cut. Places off the screen are skipped.
    void Write(int row, int column, std::string_view text, uint8_t attribute);
    // Writes characters only; the cells keep their attributes.
    void WriteCharacters(int row, int column, std::string_view text);
    // Sets the attribute of `count` cells from row, column; the characters stay.
    void Paint(int row, int column, int count, uint8_t attribute);
    // Fills the rectangle from top, left to bottom, right (inclusive) with one cell.
    void Fill(int top, int left, int bottom, int right, Cell cell);
    void Clear(uint8_t attribute = 0x07);

    // The characters of `count` cells from row, column (cut at the end of the row).
    std::string Text(int row, int column, int count) const;
    // A whole row's characters.
    std::string Row(int row) const { return Text(row, 0, kColumns); }

    const Cursor& cursor() const { return cursor_; }
    void SetCursor(const Cursor& cursor) { cursor_ = cursor; }
    void MoveCursor(int row, int column);
    void ShowCursor(bool visible) { cursor_.visible = visible; }
    void SetCursorShape(uint8_t start_line, uint8_t end_line);

    const Cells& cells() const { return cells_; }

    // Shows the screen now, through the back end that is attached (keyboard reads do this by
    // themselves; programs call it before work that keeps them from reading keys for a while).
    void Refresh() const;
    void AttachPresenter(std::function<void()> presenter) { presenter_ = std::move(presenter); }

  private:
    static bool OnScreen(int row, int column);

    Cells cells_;
    Cursor cursor_;
    std::function<void()> presenter_;
};

}  // namespace pc
