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

// Every way of looking over the words finds what the plainest finds, over stretches that
// begin and end at every place of a word.
TEST(StopBits, EveryWayLooksOverTheWordsAlike) {
    std::vector<std::uint64_t> stops(8), slow(8), months(8);
    std::uint64_t seed = 3;
    auto random = [&] {
        seed = seed * 6364136223846793005 + 1442695040888963407;
        return seed >> 11 & seed >> 29;  // a quarter of the bits set
    };
    const std::vector<MarkWay> ways = MarkWays();
    for (int round = 0; round < 200; ++round) {
        for (std::size_t k = 0; k < stops.size(); ++k) {
            stops[k] = random();
            slow[k] = round % 2 == 0 ? 0 : random() & random();
            months[k] = random();
        }
        const SkimMarks marks = {stops.data(), slow.data(), months.data()};
        const std::size_t from = (round * 37) % 200;
        const std::size_t to = from + (round * 53) % 300;
        std::vector<HeldWord> plain(8), held(8);
        const Skimmed expected = ways[0].words(marks, from, to, plain.data());
        for (const MarkWay& way : ways) {
            const Skimmed found = way.words(marks, from, to, held.data());
            ASSERT_EQ(found.barred, expected.barred) << round;
            ASSERT_EQ(found.stops, expected.stops) << round;
            ASSERT_EQ(found.held, expected.held) << round;
            for (std::size_t i = 0; i < found.held; ++i) {
                ASSERT_EQ(held[i].word, plain[i].word) << round;
                ASSERT_EQ(held[i].starts, plain[i].starts) << round;
            }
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
