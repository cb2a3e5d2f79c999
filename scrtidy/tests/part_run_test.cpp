// A script formatted in parts on several threads against the same script formatted line after
// line: the same file and the same echo, byte for byte, with the parts' ends falling at every
// awkward place, and the real program on a script large enough to be cut into parts.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/alone_as_user.h"
#include "platform/dos/testing/file_size_limit.h"
#include "platform/dos/testing/program_run.h"
#include "platform/dos/testing/small_disk.h"
#include "platform/dos/testing/temp_folder.h"
#include "scrtidy/console.h"
#include "scrtidy/format_lines.h"
#include "scrtidy/line_starts.h"
#include "scrtidy/part_plan.h"
#include "scrtidy/settings.h"
#include "scrtidy/tests/byte_console.h"

namespace scrtidy {
namespace {

using dos::testing::TempFolder;

constexpr PartPlan kLineAfterLine = {UINT64_MAX, 1, 1, 1};

using testing::ByteConsole;

struct Formatted {
    int error = 0;
    std::string file;
    std::string echo;

    bool operator==(const Formatted&) const = default;
};

// Formats IN.KSC of `folder` into OUT.KSC through buffers of `bufferBytes`.
Formatted FormatIn(const TempFolder& folder, const RunSettings& settings, const PartPlan& plan,
                   std::size_t bufferBytes = 1 << 20) {
    dos::File input;
    EXPECT_EQ(input.Open(folder / "IN.KSC", dos::OpenMode::ReadRegular), 0);
    Formatted formatted;
    {
        dos::File output;
        EXPECT_EQ(output.Open(folder / "OUT.KSC", dos::OpenMode::Create), 0);
        ByteConsole console;
        formatted.error = FormatLines(input, output, settings, console, plan, bufferBytes);
        formatted.echo = console.bytes;
    }
    formatted.file = folder.Read("OUT.KSC");
    return formatted;
}

Formatted Format(const std::string& script, const RunSettings& settings, const PartPlan& plan) {
    TempFolder folder;
    folder.Write("IN.KSC", script);
    return FormatIn(folder, settings, plan);
}

// Blocks nested `depth` deep and back out again, with a label, comments and a directive pair
// on the way, `times` times.
std::string Nested(int depth, int times) {
    std::string script;
    for (int time = 0; time < times; ++time) {
        script += "Loop" + std::to_string(time) + ":\r\n";
        for (int level = 0; level < depth; ++level) {
            script += level % 3 == 0 ? "switch n1\r\n case 1\r\n" : "if x gt 1\r\n";
            script += "  set s1 \"a;b\" ; note\r\n";
        }
        script += time % 2 == 0 ? ";SCRTIDY-\r\n  as it was  \r\n;scrtidy+\r\n" : "; remark\r\n";
        for (int level = depth - 1; level >= 0; --level) {
            script += level % 3 == 0 ? "endcase\r\ndefault\r\ny\r\nendcase\r\nendswitch\r\n"
                                     : "else\r\n goto Loop1\r\nendif\r\n";
        }
    }
    return script;
}

struct Script {
    const char* what;
    std::string bytes;
};

std::vector<Script> TrickyScripts() {
    return {
        {"lines ended by CR LF", "if a\r\n x\r\nendif\r\n"},
        {"lines ended by a lone LF and a lone CR", "if a\nx\rif b\ny\rendif\nendif\r"},
        {"a LF then a CR: two line ends", "if a\n\rx\n\r\nendif\n\r"},
        {"a CR at the very end", "if a\r\nx\r\nendif\r"},
        {"no line end at the end", "if a\r\nx\r\nendif"},
        {"nothing but line ends", "\r\n\n\r\r\n\n\n\r\r"},
        {"no line end at all", std::string(700, 'a')},
        {"a line of 300 characters", "if a\r\n" + std::string(300, 'x') + "\r\nendif\r\n"},
        {"255 characters and then a line end",
         "if a\r\n" + std::string(255, 'y') + "\r\nz\r\n" + std::string(255, 'w') + "\nq\n"},
        {"blanks only and blanks around",
         "if a\r\n    \r\n   x   \r\n\t\tif b\r\n \t y\r\nendif\r\nendif\r\n"},
        {"formatting off while blocks are open",
         "if a\r\n if b\r\n;SCRTIDY-\r\n   keep   \r\nif c\r\n  endif\r\n;scrtidy+\r\n"
         "x\r\nendif\r\nendif\r\n;SCRTIDY-\r\n  the rest  \r\n  as it is\r\n"},
        {"labels, comments and gotos",
         "Loop1:\r\n if x\r\n;note\r\n goto loop1\r\nLoop2: x\r\n1abc:\r\n endif ; done\r\n"},
        {"work copies near the right bound",
         "if a\r\nif b\r\n" + std::string(230, 'w') + "\r\nx\r\n" + std::string(238, 'v') +
             "\r\ny\r\n" + std::string(250, 'u') + "\r\nendif\r\nz\r\nendif\r\n"},
        {"closers and middles at the outermost level",
         "endif\r\nelse\r\nx\r\nendswitch\r\nif a\r\nelse\r\nendif\r\nendif\r\n"},
        {"blocks nested deep", Nested(12, 3)},
        {"blocks nested and left again", Nested(3, 20)},
    };
}

std::vector<RunSettings> SettingsToTry() {
    RunSettings shipped;
    RunSettings fast;
    fast.fast = true;
    RunSettings other;  // fixed width 4, comments and labels indented, column 9
    other.fixedIndentWidth = 4;
    other.commentsFlush = false;
    other.labelsFlush = false;
    other.baseIndent = 8;
    other.reservedCase = LetterCase::Upper;
    return {shipped, fast, other};
}

// Parts of a few bytes on one to many workers: every line start is some part's start, and
// parts fill their buffers after their first line.
TEST(PartRun, FormatsAsLineAfterLine) {
    const std::vector<std::size_t> partBytes = {1, 2, 3, 7, 64, 1000};
    const std::vector<unsigned> workers = {1, 3, 16};
    const std::vector<std::size_t> windows = {1, 5, 300};
    for (const Script& script : TrickyScripts()) {
        for (const RunSettings& settings : SettingsToTry()) {
            const Formatted expected = Format(script.bytes, settings, kLineAfterLine);
            for (std::size_t bytes : partBytes) {
                for (unsigned most : workers) {
                    for (std::size_t window : windows) {
                        const PartPlan plan = {0, bytes, most, window};
                        ASSERT_EQ(Format(script.bytes, settings, plan), expected)
                            << script.what << ", parts of " << bytes << " bytes, " << most
                            << " workers, window " << window << ", base " << settings.baseIndent
                            << (settings.fast ? ", fast" : "");
                    }
                }
            }
        }
    }
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// A disk that fills up, or a file-size limit, while parts are written: the write fails as it
// does line after line, and what was written and echoed is the formatted script's beginning.
TEST(PartRun, AFullDiskEndsTheRunAsLineAfterLine) {
    const std::string script = Nested(4, 60);
    const Formatted whole = Format(script, RunSettings{}, kLineAfterLine);
    const PartPlan plan = {0, 700, 4, 300};
    for (const std::uint64_t room : {1000, 9000, 30000}) {
        TempFolder folder;
        folder.Write("IN.KSC", script);
        Formatted formatted;
        {
            const dos::testing::FileSizeLimit limit(room);
            formatted = FormatIn(folder, RunSettings{}, plan, 4096);
        }
        EXPECT_EQ(formatted.error, dos::kDiskWriteError) << room;
        EXPECT_LE(formatted.file.size(), room);
        EXPECT_TRUE(StartsWith(whole.file, formatted.file)) << room;
        EXPECT_TRUE(StartsWith(whole.echo, formatted.echo)) << room;
        EXPECT_TRUE(formatted.echo.empty() || formatted.echo.back() == '\n') << room;
    }
    dos::testing::SmallDisk disk(256 * 1024);
    if (!disk.ready()) {
        GTEST_SKIP() << dos::testing::SmallDisk::kWhy;
    }
    disk.folder().Write("IN.KSC", script);
    disk.folder().Write("OUT.KSC", "");
    dos::testing::FillDisk(disk.folder());
    const Formatted formatted = FormatIn(disk.folder(), RunSettings{}, plan, 4096);
    EXPECT_EQ(formatted.error, dos::kDiskWriteError);
    EXPECT_TRUE(StartsWith(whole.echo, formatted.echo));
}

// A user who may start no more processes or threads: the writer formats every part itself, and
// the script comes out as line after line. Root is not held to the limit, so a child takes an
// ordinary user's ids, writing through files opened before.
TEST(PartRun, WithoutWorkersTheWriterFormatsEveryPart) {
    const std::string script = Nested(5, 40);
    const Formatted expected = Format(script, RunSettings{}, kLineAfterLine);
    TempFolder folder;
    dos::File input;
    ASSERT_EQ(input.Open(folder.Write("IN.KSC", script), dos::OpenMode::ReadRegular), 0);
    dos::File output;
    ASSERT_EQ(output.Open(folder / "OUT.KSC", dos::OpenMode::Create), 0);
    const dos::testing::ChildEnd end = dos::testing::RunAloneAsUser([&] {
        ByteConsole console;
        const PartPlan plan = {0, 100, 4, 50};
        const int error = FormatLines(input, output, RunSettings{}, console, plan, 4096);
        return error == 0 && console.bytes == expected.echo;
    });
    if (end == dos::testing::ChildEnd::NotHere) {
        GTEST_SKIP() << dos::testing::kAloneWhy;
    }
    EXPECT_EQ(end, dos::testing::ChildEnd::Passed);
    EXPECT_EQ(folder.Read("OUT.KSC"), expected.file);
}

TEST(LineStarts, AreFoundAfterEveryLineEnd) {
    const struct {
        std::string bytes;
        std::uint64_t from;
        std::uint64_t first;  // 0: none within the window
        std::uint64_t last;   // the last up to the end
    } cases[] = {
        {"ab\r\ncd\r\n", 1, 4, 8}, {"ab\r\ncd\r\n", 3, 4, 8},  // the LF after the CR
        {"ab\r\ncd\r\n", 4, 4, 8},                             // 4 itself: the byte before is a LF
        {"ab\rcd\r", 2, 3, 3},  // a CR at the end may yet be followed by a LF
        {"ab\n\rcd", 1, 3, 4},  // a LF and then a CR end two lines
        {"abcdefgh", 1, 0, 0},  // no line end within the window
        {"a\n", 1, 2, 2},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        dos::File file;
        ASSERT_EQ(file.Open(folder.Write("IN.KSC", c.bytes), dos::OpenMode::Read), 0);
        LineStarts starts(file, 6);
        std::uint64_t first = 99;
        std::uint64_t last = 99;
        EXPECT_EQ(starts.FirstFrom(c.from, first), 0);
        EXPECT_EQ(starts.LastUpTo(c.bytes.size(), last), 0);
        EXPECT_EQ(first, c.first) << c.bytes << " from " << c.from;
        EXPECT_EQ(last, c.last) << c.bytes;
    }
}

// The program itself on a script above the size from which it is cut into parts.
TEST(PartRun, TheProgramFormatsALargeScriptAsLineAfterLine) {
    std::string script;
    for (int block = 0; script.size() < 3 * kPartPlan.smallest / 2; ++block) {
        script += Nested(1 + block % 9, 1);
    }
    const Formatted expected = Format(script, RunSettings{}, kLineAfterLine);
    TempFolder folder;
    folder.Write("BIG.KSC", script);
    const dos::testing::ProgramEnd end = dos::testing::RunProgram(
        {.program = "scrtidy", .arguments = {"BIG.KSC"}, .folder = folder.path(), .input = ""});
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(folder.Read("BIG.KSC"), expected.file);
    EXPECT_EQ(folder.Read("BIG.BAK"), script);
    // The sign-on line, and then the echo.
    ASSERT_GT(end.output.size(), expected.echo.size());
    const std::size_t signOn = end.output.size() - expected.echo.size();
    EXPECT_EQ(end.output.substr(signOn), expected.echo);
    EXPECT_EQ(end.output.find('\n'), signOn - 1);
}

}  // namespace
}  // namespace scrtidy
