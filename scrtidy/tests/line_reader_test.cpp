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

TEST(LineReader, SplitsAtCarriageReturns) {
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
        {"a\r\n\nb\r\n", {"a", "\nb"}},
        {"a\nb\r\n", {"a\nb"}},
        {"a\n", {"a\n"}},
        {"a\n\rb\r\n", {"a\n\rb"}},
        {"a\n\r\rb\r\n", {"a\n\r", "b"}},
        {"\n\r\r\n", {"\n\r"}},
        {"a\r\n\rb", {"a", "", "b"}},
        {"x\ty \r\n", {"x\ty "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(LineReader, CutsLongLinesInto255CharacterPieces) {
    const std::string a255(255, 'a');
    const std::string b45(45, 'b');
    EXPECT_EQ(ReadLines(a255 + b45 + "\r\nz\r\n"), (Lines{a255, b45, "z"}));
    EXPECT_EQ(ReadLines(a255 + "\r\nz\r\n"), (Lines{a255, "z"}));
    EXPECT_EQ(ReadLines(a255 + a255 + "\r\n"), (Lines{a255, a255}));
    EXPECT_EQ(ReadLines(a255 + a255), (Lines{a255, a255}));
    // A line feed that is text keeps the carriage return after a full piece as text too.
    const std::string withFeed = std::string(254, 'a') + "\n";
    EXPECT_EQ(ReadLines(withFeed + "\rb\r\n"), (Lines{withFeed, "\rb"}));
}

TEST(LineReader, LinesAcrossBufferRefills) {
    std::string bytes;
    Lines expected;
    for (int i = 0; i < 500; ++i) {
        std::string line(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
        if (i % 7 == 0) {
            line += "\n\r";
        }
        bytes += line + (i % 3 == 0 ? "\r" : "\r\n");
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
