/*
 * Compares the bit masks made for blocks of 64 bytes with an answer worked out one byte at a time.
 * Classes gives the expected answer; the masks listed in kKinds give the other, read directly or
 * through a MarksFrom window that may start inside a block.
 */
#include "scrtidy/block_marks.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "scrtidy/byte_blocks.h"
#include "scrtidy/characters.h"

namespace scrtidy {
namespace {

// The order of the six answers must match kKinds, since the two are compared index by index.
std::array<bool, 6> Classes(char c) {
    return {c == '\r' || c == '\n',
            c == ' ',
            c == ';',
            c == '"',
            Is(c, kSeparator),
            Is(c, kWordStarter | kNumberStarter)};
}

constexpr std::uint64_t BlockMarks::*kKinds[] = {&BlockMarks::ends,       &BlockMarks::blanks,
                                                 &BlockMarks::semicolons, &BlockMarks::quotes,
                                                 &BlockMarks::separators, &BlockMarks::starters};

std::array<bool, 6> MarksOf(const MarksFrom& marks, std::size_t at) {
    std::array<bool, 6> bits{};
    for (std::size_t i = 0; i < 6; ++i) {
        bits[i] = (marks.Get(kKinds[i]) >> at & 1) != 0;
    }
    return bits;
}

// Every byte value in every place of three blocks, marked by every way the processor has, is
// marked as the character classes say, and so are the 64 bytes from every place on.
TEST(BlockMarks, EveryWayMarksAsTheCharacterClasses) {
    for (const MarkBlocksWay way : MarkBlocksWays()) {
        for (int value = 0; value < 256; ++value) {
            const char c = static_cast<char>(value);
            std::vector<char> bytes(3 * 64 + kBlockSlack);
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                // 7 and 64 both leave 1 when divided by 3, so c fills each third byte and shifts
                // by one from block to block. For value 0 it first stands at offsets 0, 2 and 1,
                // and so reaches each of the 64 places in one of the three blocks.
                bytes[i] = (i * 7 + value) % 3 == 0 ? c : static_cast<char>(i * 37 + 11);
            }
            std::array<BlockMarks, 3> marks;
            way(bytes.data(), 3, marks.data());
            for (std::size_t at = 0; at < 3 * 64; ++at) {
                for (std::size_t i = 0; i < 6; ++i) {
                    // Bit 0 is the first byte of its block: byte 130 is bit 2 of marks[2].
                    ASSERT_EQ((marks[at / 64].*kKinds[i] >> at % 64 & 1) != 0,
                              Classes(bytes[at])[i])
                        << value << " at " << at;
                }
            }
            // The last window starts at byte 127 and ends at 190, still inside the three blocks.
            for (std::size_t from = 0; from < 2 * 64; ++from) {
                const MarksFrom window(marks.data(), from);
                for (std::size_t at = 0; at < 64; ++at) {
                    ASSERT_EQ(MarksOf(window, at), Classes(bytes[from + at]))
                        << value << " from " << from << " at " << at;
                }
            }
        }
    }
}

}  // namespace
}  // namespace scrtidy
