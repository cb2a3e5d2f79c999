#include "scrtidy/line_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"

namespace scrtidy {
namespace {

std::vector<std::string> ReadLines(const std::string& bytes, std::size_t bufferSize = 1 << 20) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("IN.KSC", bytes);
    dos::File file;
    EXPECT_EQ(file.Open(path, dos::OpenMode::Read), 0);
    LineReader reader(file, bufferSize);
    std::vector<std::string> lines;
    for (;;) {
        std::string_view line;
        bool got = false;
        EXPECT_EQ(reader.Next(line, got), 0);
        if (!got) {
            return lines;
        }
        lines.emplace_back(line);
    }
}

using Lines = std::vector<std::string>;

TEST(LineReader, SplitsAtLineEnds) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\nb\r\n", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\rb\r\n", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\n\rb", {"a", "", "b"}},
        {"x\ty \r\n", {"x\ty "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(LineReader, TellsHowTheFirstLineEnds) {
    const struct {
        std::string bytes;
        LineEnd end;
    } cases[] = {
        {"", LineEnd::CarriageReturnLineFeed},
        {"no line end", LineEnd::CarriageReturnLineFeed},
        {"a\r\nb\nc\n", LineEnd::CarriageReturnLineFeed},
        {"a\rb\n", LineEnd::CarriageReturnLineFeed},
        {"a\nb\r\n", LineEnd::LineFeed},
        {std::string(600, 'a') + "\n", LineEnd::LineFeed},
    };
    for (const auto& c : cases) {
        dos::testing::TempFolder folder;
        dos::File file;
        ASSERT_EQ(file.Open(folder.Write("IN.KSC", c.bytes), dos::OpenMode::Read), 0);
        LineReader reader(file);
        LineEnd end = LineEnd::LineFeed;
        EXPECT_EQ(reader.FirstLineEnd(end), 0);
        EXPECT_EQ(end, c.end) << testing::PrintToString(c.bytes);
    }
}

TEST(LineReader, CutsLongLinesInto255CharacterPieces) {
    const std::string a255(255, 'a');
    const std::string b45(45, 'b');
    EXPECT_EQ(ReadLines(a255 + b45 + "\r\nz\r\n"), (Lines{a255, b45, "z"}));
    EXPECT_EQ(ReadLines(a255 + "\r\nz\r\n"), (Lines{a255, "z"}));
    EXPECT_EQ(ReadLines(a255 + a255 + "\r\n"), (Lines{a255, a255}));
    EXPECT_EQ(ReadLines(a255 + a255), (Lines{a255, a255}));
    EXPECT_EQ(ReadLines(a255 + "\nz\n"), (Lines{a255, "z"}));
    EXPECT_EQ(ReadLines(a255 + "\r\rz"), (Lines{a255, "", "z"}));
}

TEST(LineReader, LinesAcrossBufferRefills) {
    std::string bytes;
    Lines expected;
    for (int i = 0; i < 500; ++i) {
        std::string line(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
        const char* ends[] = {"\r", "\r\n", "\n"};
        bytes += line + ends[i % 3];
        for (std::size_t at = 0;; at += kLongestLine) {
            const std::size_t size = std::min(kLongestLine, line.size() - at);
            expected.push_back(line.substr(at, size));
            if (at + size == line.size()) {
                break;
            }
        }
    }
    EXPECT_EQ(ReadLines(bytes), expected);
    EXPECT_EQ(ReadLines(bytes, 600), expected);
}

}  // namespace
}  // namespace scrtidy
