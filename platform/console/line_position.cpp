/*
 * Counts the column that text leaves the cursor in, from 1, and builds the characters that bring a
 * teletype to another column. MoveText leaves the count alone: it changes when the returned text
 * goes through Advance.
 */
#include "platform/console/line_position.h"

namespace console {

void LinePosition::Advance(std::string_view text) {
    // Only what follows the last return to column 1 matters.
    const std::size_t restart = text.find_last_of("\n\r\f");
    if (restart != std::string_view::npos) {
        column_ = 1;
        text.remove_prefix(restart + 1);
    }
    for (char c : text) {
        switch (c) {
            case '\n':
            case '\r':
            case '\f':
                column_ = 1;
                break;
            case '\b':
                column_ = column_ > 1 ? column_ - 1 : 1;
                break;
            case '\t':
                // Stops are at 9, 17, 25 and so on: from column 2, 1 / 8 * 8 + 9 = 9; from column
                // 9, 8 / 8 * 8 + 9 = 17.
                column_ = (column_ - 1) / 8 * 8 + 9;
                break;
            case '\a':
                break;
            default:
                ++column_;
                break;
        }
    }
}

std::string LinePosition::MoveText(int column) const {
    if (column < 1) {
        column = 1;
    }
    if (column >= column_) {
        return std::string(static_cast<std::size_t>(column - column_), ' ');
    }
    // A carriage return and column - 1 blanks.
    std::string text(static_cast<std::size_t>(column), ' ');
    text.front() = '\r';
    return text;
}

}  // namespace console
