#include "fldcopy/full_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fldcopy/fields.h"

namespace fldcopy {
namespace {

// A line of exactly 77 characters, its bytes drawn from every value but the line feed (and a CR
// as the last, which would join a lone LF after it).
std::string FullLine(int seed, const char* end = "\r\n") {
    std::string line;
    for (int i = 0; i < kRecordWidth; ++i) {
        const auto byte = static_cast<char>((seed * 31 + i * 7) % 256);
        line += byte == '\n' || (byte == '\r' && i == kRecordWidth - 1) ? 'n' : byte;
    }
    return line + end;
}

struct Put {
    FullLines full;
    std::string lines;
};

Put PutAll(const std::string& ahead, std::size_t room = 1 << 16) {
    std::vector<char> out(room + kLineRoom);
    Put put;
    put.full = PutFullLines(ahead, out.data(), out.data() + room);
    put.lines.assign(out.data(), put.full.end);
    return put;
}

// What PutRecordLine gives for the first `count` lines of `lines`, and their bytes.
Put OneAtATime(const std::vector<std::string>& lines, std::size_t count) {
    Put put;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[i];
        AppendRecordLine(std::string_view(line).substr(0, kRecordWidth), put.lines);
        put.full.taken += line.size();
    }
    put.full.lines = count;
    return put;
}

const std::string kRest(kLineRoom, 'r');

// Full lines, then a line of each kind: the full lines are put, and a line that does not hold
// exactly 77 characters before its line end stops them.
TEST(FullLines, TakeExactlyTheLinesOfSeventySevenCharacters) {
    std::vector<std::string> stops = {
        std::string(76, 'a') + "\r\n",
        std::string(78, 'a') + "\r\n",
        std::string(76, 'a') + "\r\n\n",
        FullLine(1, "\r\r\n"),  // the CR is the 78th character
        FullLine(1, "\rx\r\n"),
        FullLine(1, "x\r\n"),
        "\r\n",
    };
    for (int at = 0; at < kRecordWidth; ++at) {  // a line feed among the 77 characters
        std::string line = FullLine(at);
        line[static_cast<std::size_t>(at)] = '\n';
        stops.push_back(line);
    }
    for (const std::string& stop : stops) {
        const std::vector<std::string> lines = {FullLine(2), FullLine(3, "\n"), FullLine(4), stop};
        std::string ahead;
        for (const std::string& line : lines) {
            ahead += line;
        }
        const Put put = PutAll(ahead + kRest);
        const Put expected = OneAtATime(lines, 3);
        EXPECT_EQ(put.full.lines, 3u) << stop;
        EXPECT_EQ(put.full.taken, expected.full.taken) << stop;
        EXPECT_TRUE(put.lines == expected.lines) << stop;
    }
}

TEST(FullLines, StopAtTheLimitAndBeforeTheLastBytes) {
    std::vector<std::string> lines;
    std::string ahead;
    for (int i = 0; i < 300; ++i) {
        lines.push_back(FullLine(i, i % 2 ? "\n" : "\r\n"));
        ahead += lines.back();
    }
    struct Case {
        std::string ahead;
        std::size_t room;
        std::size_t lines;
    };
    const Case cases[] = {
        {ahead + kRest, 1 << 16, 300},
        {ahead + kRest, 89 * 100, 100},
        {ahead + kRest, 89 * 100 + 1, 101},
        {ahead + kRest, 0, 0},
        {ahead, 1 << 16, 299},  // the last line starts within the last 96 bytes
        {ahead.substr(0, kLineRoom - 1), 1 << 16, 0},
    };
    for (const auto& c : cases) {
        const Put put = PutAll(c.ahead, c.room);
        const Put expected = OneAtATime(lines, c.lines);
        EXPECT_EQ(put.full.lines, c.lines) << c.room << " " << c.ahead.size();
        EXPECT_EQ(put.full.taken, expected.full.taken);
        EXPECT_TRUE(put.lines == expected.lines);
    }
}

}  // namespace
}  // namespace fldcopy
