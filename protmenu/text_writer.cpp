/*
 * Keeps a column and row counted from 1 and turns them into the screen's cells, counted from 0.
 * Methods that move the position finish through Place, so the visible cursor follows it.
 */
#include "protmenu/text_writer.h"

namespace protmenu {

void TextWriter::Clear() {
    screen_.Clear(attribute_);
    GoTo(1, 1);
}

void TextWriter::GoTo(int column, int row) {
    column_ = column;
    row_ = row;
    Place();
}

void TextWriter::Write(std::string_view text) {
    for (const char c : text) {
        screen_.Put(row_ - 1, column_ - 1, {static_cast<std::uint8_t>(c), attribute_});
        // A character in the last column moves the position to the next row at once, not when the
        // next character comes.
        if (++column_ > pc::kColumns) {
            EndLine();
        }
    }
    Place();
}

void TextWriter::EndLine() {
    column_ = 1;
    // On the last row the position returns to column 1 of the same row, so further text overwrites
    // it and nothing scrolls.
    if (row_ < pc::kRows) {
        ++row_;
    }
    Place();
}

// At 1,1 there is nowhere to step back to, so that cell itself is blanked.
void TextWriter::Rub() {
    if (column_ > 1) {
        --column_;
    } else if (row_ > 1) {
        --row_;
        column_ = pc::kColumns;
    }
    screen_.Put(row_ - 1, column_ - 1, {' ', attribute_});
    Place();
}

void TextWriter::Place() {
    screen_.MoveCursor(row_ - 1, column_ - 1);
}

}  // namespace protmenu
