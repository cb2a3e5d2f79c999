#include "logtot/stop_bits.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace logtot {
namespace {

// Every byte value at every place of a block, in each way this processor runs: exactly the
// comma, CR, LF and NUL are marked, each at its own place.
TEST(StopBits, EveryWayMarksTheStopBytes) {
    const std::string_view stops(",\r\n\0", 4);
    std::string bytes;
    for (int round = 0; round < 2 * static_cast<int>(kStopBlock); ++round) {
        for (int value = 0; value < 256; ++value) {
            bytes += static_cast<char>((value * 7 + round) % 256);
        }
    }
    const std::size_t blocks = bytes.size() / kStopBlock;
    for (MarkStopsWay way : MarkStopsWays()) {
        std::vector<std::uint64_t> marks(blocks);
        way(bytes.data(), blocks, marks.data());
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const bool marked = (marks[at / kStopBlock] >> (at % kStopBlock) & 1) != 0;
            ASSERT_EQ(marked, stops.find(bytes[at]) != std::string_view::npos)
                << "byte " << int(bytes[at] & 0xff) << " at " << at;
        }
    }
}

TEST(StopBits, AWalkMeetsTheMarksInOrder) {
    const std::vector<std::uint64_t> marks = {std::uint64_t{1} << 63 | 1, 0, 0, 6};
    MarkWalk walk(marks.data(), 1);
    EXPECT_EQ(walk.Next(), 63u);
    walk.Skip();  // 193
    EXPECT_EQ(walk.Next(), 194u);
    EXPECT_EQ(MarkWalk(marks.data(), 0).Next(), 0u);
    EXPECT_EQ(MarkWalk(marks.data(), 64).Next(), 193u);
}

}  // namespace
}  // namespace logtot
