// The formatted lines through the writer: lines made in its buffer and lines made elsewhere,
// held until written, come out in order, whatever the sizes and however the buffer fills.

#include "scrtidy/output_file.h"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"

namespace scrtidy {
namespace {

// A line of `size` characters that tells where it stands.
std::string LineOf(std::size_t size, std::size_t seed) {
    std::string line(size, ' ');
    for (std::size_t i = 0; i < size; ++i) {
        line[i] = static_cast<char>('a' + (seed * 7 + i) % 26);
    }
    return line;
}

// Lines made here and runs of lines made elsewhere, of sizes from a few bytes to several
// pages, through writers with small and large buffers: each run's bytes are spoilt as soon as
// the writer no longer holds them, and the file is every line in order all the same.
TEST(OutputFile, WritesEveryLineInOrderAndHoldsOnlyWhatItSays) {
    const std::vector<std::size_t> runSizes = {1, 2, 3000, 4095, 4096, 4097, 70000, 300000};
    for (const std::size_t bufferBytes :
         {std::size_t{1}, std::size_t{9000}, std::size_t{1} << 20}) {
        for (const LineEnd lineEnd : {LineEnd::CarriageReturnLineFeed, LineEnd::LineFeed}) {
            dos::testing::TempFolder folder;
            dos::File file;
            ASSERT_EQ(file.Open(folder / "OUT.KSC", dos::OpenMode::Create), dos::kOk);
            const std::string end = lineEnd == LineEnd::LineFeed ? "\n" : "\r\n";
            std::string expected;
            std::deque<std::string> held;  // where they stay while held
            {
                OutputFile writer(file, lineEnd, bufferBytes);
                for (std::size_t step = 0; step < 60; ++step) {
                    for (std::size_t line = 0; line < step % 5; ++line) {
                        const std::string text = LineOf((step * 31 + line * 97) % 300, step);
                        char* space = writer.LineSpace(1024);
                        text.copy(space, text.size());
                        ASSERT_EQ(writer.EndLine(text.size()), dos::kOk);
                        expected += text + end;
                    }
                    held.push_back(LineOf(runSizes[step % runSizes.size()], step) + end);
                    expected += held.back();
                    ASSERT_EQ(writer.Write(held.back()), dos::kOk);
                    if (step % 7 == 3) {
                        ASSERT_EQ(writer.Release(), dos::kOk);
                        EXPECT_FALSE(writer.Holding());
                    }
                    if (!writer.Holding()) {
                        for (std::string& run : held) {
                            run.assign(run.size(), '#');
                        }
                        held.clear();
                    }
                }
                ASSERT_EQ(writer.Flush(), dos::kOk);
            }
            ASSERT_EQ(file.Close(), dos::kOk);
            EXPECT_EQ(folder.Read("OUT.KSC"), expected) << bufferBytes;
        }
    }
}

}  // namespace
}  // namespace scrtidy
