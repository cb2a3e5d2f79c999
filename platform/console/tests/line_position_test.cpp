/*
 * Checks the column after a piece of text and the text of moves, each table case starting from a
 * fresh position at column 1.
 */
#include "platform/console/line_position.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(LinePosition, FollowsTheCursorOverText) {
    struct Case {
        std::string text;
        int column;
    };
    const Case cases[] = {
        {"", 1},      {"abc", 4}, {"abc\n", 1},       {"abc\rde", 3}, {"ab\b", 2},   {"\b\b", 1},
        {"a\tb", 10}, {"\t", 9},  {"12345678\t", 17}, {"ab\a", 3},    {"ab\fcd", 3},
    };
    for (const auto& c : cases) {
        LinePosition position;
        position.Advance(c.text);
        EXPECT_EQ(position.Column(), c.column) << c.text;
    }
}

TEST(LinePosition, TeletypeMoves) {
    LinePosition position;
    // Eleven characters leave the cursor at column 12. MoveText does not change it, so the
    // expectations below all start from there.
    position.Advance("  Log Size:");
    EXPECT_EQ(position.MoveText(13), " ");
    EXPECT_EQ(position.MoveText(12), "");
    EXPECT_EQ(position.MoveText(1), "\r");
    EXPECT_EQ(position.MoveText(4), "\r   ");
    EXPECT_EQ(position.MoveText(0), "\r");
}

}  // namespace
}  // namespace console
