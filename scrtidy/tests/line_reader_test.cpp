/*
 * Checks how a LineReader cuts a file's bytes into lines, how it names the first line end, and
 * which marks it hands out with a line. Most tests write bytes to a scratch file, read them back
 * through ReadLines, which loops over Next, and compare the result with lists written out or built
 * alongside the bytes. The last test takes ReadLines' result as its expectation and holds EachLine
 * to it, so a fault in Next should be looked for first in the earlier tests.
 */
#include "scrtidy/line_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "scrtidy/characters.h"

namespace scrtidy {
namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value, which a
// function returning lines can't do.
std::vector<std::string> ReadLines(const std::string& bytes, std::size_t bufferSize = 1 << 20) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("IN.KSC", bytes);
    dos::File file;
    EXPECT_EQ(file.Open(path, dos::OpenMode::Read), 0);
    LineReader reader(file, bufferSize);
    std::vector<std::string> lines;
    for (;;) {
        std::string_view line;
        // Reset each round, so a failing call that leaves it alone ends the loop instead of
        // repeating forever.
        bool got = false;
        EXPECT_EQ(reader.Next(line, got), 0);
        if (!got) {
            return lines;
        }
        lines.emplace_back(line);
    }
}

using Lines = std::vector<std::string>;

// CR LF counts as one end, but LF CR as two: "a\n\rb" has an empty line between a and b. An end at
// the very end of the file opens no further line, so "\r\n" is one empty line and an empty file
// has none.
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

// A lone CR, or no line end at all, is reported as CR LF; only a lone LF gives LineFeed. The
// 600-character case puts the end beyond the first 255-character piece.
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
        // Starts at the other value, so the CR LF cases fail if the call never sets it.
        LineEnd end = LineEnd::LineFeed;
        EXPECT_EQ(reader.FirstLineEnd(end), 0);
        EXPECT_EQ(end, c.end) << testing::PrintToString(c.bytes);
    }
}

// A line end straight after a full piece belongs to that piece and adds no empty line; with "\r\r"
// the second CR does.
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
        // Breaks after the piece that reaches the line's end, so an empty line still gives one
        // piece and a line of exactly kLongestLine gives one, not two.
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

// Whether each of `line`'s characters is marked as what it is.
bool MarkedAsItIs(std::string_view line, const MarksFrom& marks) {
    // Bit `at` stands for character `at`, so the line must be shorter than 64 characters: shifting
    // a 64-bit value further is undefined.
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        const auto marked = [&](std::uint64_t BlockMarks::*kind) {
            return (marks.Get(kind) >> at & 1) != 0;
        };
        if (marked(&BlockMarks::ends) || marked(&BlockMarks::blanks) != (c == ' ') ||
            marked(&BlockMarks::semicolons) != (c == ';') ||
            marked(&BlockMarks::quotes) != (c == '"') ||
            marked(&BlockMarks::separators) != Is(c, kSeparator) ||
            marked(&BlockMarks::starters) != Is(c, kWordStarter | kNumberStarter)) {
            return false;
        }
    }
    return true;
}

// Lines of every length up to 300 that lie across blocks and buffer refills in every way: all
// lines in one go are those read one by one, and the marks given with each line shorter than 64
// characters are its own.
TEST(LineReader, EachLineGivesTheLinesOfNextWithTheirMarks) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) {
        std::string line;
        for (int k = 0; k < (i % 50 == 0 ? 200 + i % 101 : i % 71); ++k) {
            // The literal holds 12 characters and its closing null, so % 13 stays inside it and
            // puts null bytes into the lines too.
            line += " ;\"a'Z9_x-!\t"[(i + k * 7) % 13];
        }
        const char* ends[] = {"\r", "\r\n", "\n", "\n\r"};
        bytes += line + ends[i % 4];
    }
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("IN.KSC", bytes);
    for (const std::size_t bufferSize :
         {std::size_t{600}, std::size_t{1000}, std::size_t{1} << 20}) {
        const Lines expected = ReadLines(bytes, bufferSize);
        dos::File file;
        ASSERT_EQ(file.Open(path, dos::OpenMode::Read), 0);
        LineReader reader(file, bufferSize);
        Lines lines;
        const int error = reader.EachLine([&](std::string_view line, const MarksFrom* marks) {
            lines.emplace_back(line);
            // Applies to each piece: a 300-character line arrives as 255 characters without marks,
            // then 45 with them.
            EXPECT_EQ(marks != nullptr, line.size() < 64) << lines.size();
            EXPECT_TRUE(marks == nullptr || MarkedAsItIs(line, *marks)) << lines.size();
            return dos::kOk;
        });
        EXPECT_EQ(error, 0);
        EXPECT_EQ(lines, expected) << bufferSize;
    }
}

}  // namespace
}  // namespace scrtidy
