/*
 * Runs StreamConsole over temporary files and compares the exact bytes that reach output and
 * error. The terminal flag is set by hand, so terminal output can be checked without a terminal,
 * while input is read as from a file throughout. Tests that end without a read or an error message
 * call Flush before looking at the output.
 */
#include "platform/console/stream_console.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <cstdio>

namespace console {
namespace {

// A file standing in for a stream, read back from its start.
class TempStream {
  public:
    explicit TempStream(std::string_view bytes = {}) : file_(std::tmpfile()) {
        if (!bytes.empty()) {
            std::fwrite(bytes.data(), 1, bytes.size(), file_);
        }
        std::fflush(file_);
        // The console reads through the descriptor, so the bytes must be out of the stdio buffer
        // and the file offset back at 0.
        std::rewind(file_);
    }
    ~TempStream() { std::fclose(file_); }
    int fd() const { return fileno(file_); }
    std::string Contents() const {
        struct stat info {};
        fstat(fd(), &info);
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        // Reads from offset 0 without moving the offset the console writes at, so a test may look
        // at the contents midway.
        const ssize_t n = pread(fd(), bytes.data(), bytes.size(), 0);
        bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return bytes;
    }

  private:
    std::FILE* file_;
};

// The console is declared last, so it is destroyed first and its final flush still finds the files
// open.
struct Fixture {
    explicit Fixture(std::string_view input, bool terminalOutput = false, bool colours = true)
        : in(input), console({in.fd(), out.fd(), err.fd(), false, terminalOutput, colours}) {}
    TempStream in;
    TempStream out;
    TempStream err;
    StreamConsole console;
};

TEST(StreamConsole, OutputToAFileIsTeletypeText) {
    Fixture f("");
    f.console.Write("  Log Size:");
    f.console.MoveToColumn(13);
    f.console.Write(" 42 \xC4");
    f.console.ClearScreen();
    f.console.Write("x\rProcessing:  7 ");
    f.console.MoveToColumn(1);
    f.console.Write("Processing:  9 \n");
    f.console.ClearScreen();
    f.console.Flush();
    // The move from column 12 to 13 adds one blank before " 42". The first clear comes in mid-line
    // and ends that line before the form feed; the second, at column 1, gives the form feed alone.
    EXPECT_EQ(f.out.Contents(), "  Log Size:  42 \xC4\n\fx\rProcessing:  7 \rProcessing:  9 \n\f");
}

// A piece larger than the buffer goes out at once, in its place among the smaller ones, and the
// column follows it.
TEST(StreamConsole, LargePiecesKeepTheirPlace) {
    Fixture f("");
    // 70003 bytes exceed the buffer of 65536, so "first " must be flushed ahead of them. The tail
    // "ab" leaves column 3, and the move to 5 adds two blanks.
    const std::string large = std::string(70000, 'x') + "\nab";
    f.console.Write("first ");
    f.console.Write(large);
    f.console.MoveToColumn(5);
    f.console.Write("end");
    f.console.Flush();
    EXPECT_EQ(f.out.Contents(), "first " + large + "  end");
}

TEST(StreamConsole, OutputToATerminalIsUtf8WithControls) {
    Fixture f("", true);
    f.console.Write("ab\xC4\xC4\n");
    f.console.MoveToColumn(13);
    EXPECT_EQ(f.console.Column(), 13);
    f.console.MoveToColumn(1);
    f.console.ClearScreen();
    f.console.Flush();
    // Each \xC4 becomes a three-byte glyph but counts as one column. Column 13 is a return and 12
    // steps right; column 1 is the bare return.
    EXPECT_EQ(f.out.Contents(), "ab\u2500\u2500\n\r\x1b[12C\r\x1b[H\x1b[2J");
}

TEST(StreamConsole, ColoursReachOnlyATerminalThatWantsThem) {
    for (const bool colours : {true, false}) {
        Fixture f("", true, colours);
        f.console.SetForeground(12);
        f.console.Write("plain\n");
        f.console.DefaultColours();
        f.console.Flush();
        EXPECT_EQ(f.out.Contents(), colours ? "\x1b[91mplain\n\x1b[39m" : "plain\n");
    }
    for (const bool terminal : {true, false}) {
        Fixture f("", terminal);
        f.console.SetForeground(12);
        f.console.Write("error\n");
        f.console.DefaultColours();
        f.console.SetForeground(1);
        f.console.Flush();
        // Colour 12 gives 91 and colour 1 gives 34; a file gets no colour codes even with colours
        // on.
        EXPECT_EQ(f.out.Contents(), terminal ? "\x1b[91merror\n\x1b[39m\x1b[34m" : "error\n");
    }
}

TEST(StreamConsole, LinesFromAFileAreEchoedSoTheOutputReadsLikeTheScreen) {
    // Covers a line ended by CR LF, an empty line and a last line without a newline, whose echo
    // gains one.
    Fixture f("01/92\r\n\n  last");
    f.console.Write("? ");
    EXPECT_EQ(f.console.ReadLine(), "01/92");
    EXPECT_EQ(f.console.Column(), 1);
    EXPECT_EQ(f.console.ReadLine(), "");
    EXPECT_EQ(f.console.ReadLine(), "  last");
    EXPECT_EQ(f.console.ReadLine(), std::nullopt);
    EXPECT_EQ(f.out.Contents(), "? 01/92\n\n  last\n");
}

TEST(StreamConsole, KeysFromAFileAreOneByteEach) {
    Fixture f("a\n");
    EXPECT_EQ(f.console.ReadKey(), 'a');
    // The newline byte that ends a line in a file counts as Enter.
    EXPECT_EQ(f.console.ReadKey(), 13);
    EXPECT_EQ(f.console.ReadKey(), kEndOfInput);
    // Keys, unlike lines, are not echoed.
    EXPECT_EQ(f.out.Contents(), "");
}

TEST(StreamConsole, ErrorsGoApartAfterTheScreenOutput) {
    Fixture f("");
    f.console.Write("Processing:  12 ");
    f.console.WriteError("File not found\n");
    // No Flush is called here: WriteError itself sends the waiting output first.
    EXPECT_EQ(f.out.Contents(), "Processing:  12 ");
    EXPECT_EQ(f.err.Contents(), "File not found\n");
}

}  // namespace
}  // namespace console
