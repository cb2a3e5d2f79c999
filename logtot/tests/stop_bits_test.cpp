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
    for (const MarkWay& way : MarkWays()) {
        std::vector<std::uint64_t> marks(blocks);
        way.stops(bytes.data(), blocks, marks.data());
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const bool marked = (marks[at / kStopBlock] >> (at % kStopBlock) & 1) != 0;
            ASSERT_EQ(marked, stops.find(bytes[at]) != std::string_view::npos)
                << "byte " << int(bytes[at] & 0xff) << " at " << at;
        }
    }
}

bool Marked(const std::vector<std::uint64_t>& marks, std::size_t at) {
    return (marks[at / kStopBlock] >> (at % kStopBlock) & 1) != 0;
}

// The same for the log pass's marks: stops, blanks, quotes and NULs, and the places 44 bytes
// before the month's two characters, among every byte value and month characters put in at
// every distance from each other.
TEST(StopBits, EveryWayMarksForSkimming) {
    const SelectedMonth month = {{'0', '3'}, {'9', '2'}};
    std::string bytes;
    for (int round = 0; round < 64; ++round) {
        for (int value = 0; value < 256; ++value) {
            bytes += static_cast<char>((value * 7 + round) % 256);
            if ((value + round) % 5 == 0) {
                bytes += (value + round) % 3 == 0 ? "03" : "0";
            }
        }
    }
    const std::size_t blocks = bytes.size() / kStopBlock - 1;  // the month's bytes are read after
    for (const MarkWay& way : MarkWays()) {
        std::vector<std::uint64_t> stops(blocks), slow(blocks), months(blocks);
        way.skim(bytes.data(), blocks, month, {stops.data(), slow.data(), months.data()});
        for (std::size_t at = 0; at < blocks * kStopBlock; ++at) {
            const char c = bytes[at];
            ASSERT_EQ(Marked(stops, at), IsStop(c)) << at;
            ASSERT_EQ(Marked(slow, at), c == ' ' || c == '"' || c == '\0') << at;
            ASSERT_EQ(Marked(months, at), bytes.compare(at + 44, 2, "03") == 0) << at;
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
