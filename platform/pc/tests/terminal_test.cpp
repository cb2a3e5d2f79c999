#include "platform/pc/terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/pc/keys.h"
#include "platform/pc/mouse.h"

namespace pc {
namespace {

// A terminal writing to a temporary file and reading from a pipe.
class TerminalTest : public testing::Test {
  protected:
    void SetUp() override {
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        setenv("LINES", "25", 1);  // the output is a file, so the size comes from here
        setenv("COLUMNS", "80", 1);
        output_ = std::tmpfile();
        ASSERT_NE(output_, nullptr);
        ASSERT_EQ(pipe(input_), 0);
    }
    void TearDown() override {
        terminal_.reset();
        close(input_[0]);
        close(input_[1]);
        std::fclose(output_);
    }
    // Options for a terminal of `term` on the test's file and pipe.
    TerminalOptions OptionsFor(const std::string& term) {
        TerminalOptions options;
        options.input_fd = input_[0];
        options.output_fd = fileno(output_);
        options.term = term;
        options.handle_signals = false;
        options.require_terminal = false;
        return options;
    }
    void Open(bool monochrome = false, bool default_colours = false) {
        TerminalOptions options;
        options.default_colours = default_colours;
        options.input_fd = input_[0];
        options.output_fd = fileno(output_);
        options.term = "xterm-256color";
        options.monochrome = monochrome;
        options.handle_signals = false;
        options.require_terminal = false;
        std::string error;
        terminal_ = Terminal::Open(options, &error);
        ASSERT_NE(terminal_, nullptr) << error;
    }
    // What the terminal has written since the last call.
    std::string Sent() {
        struct stat info {};
        fstat(fileno(output_), &info);
        std::string all(static_cast<size_t>(info.st_size), '\0');
        const ssize_t got = pread(fileno(output_), all.data(), all.size(), 0);
        all.resize(got > 0 ? static_cast<size_t>(got) : 0);
        std::string fresh = all.substr(read_);
        read_ = all.size();
        return fresh;
    }
    void ExpectModeSetOnlyWhileHeld(const std::string& on, const std::string& back);
    void Type(const std::string& bytes) {
        ASSERT_EQ(write(input_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    FILE* output_ = nullptr;
    int input_[2] = {-1, -1};
    size_t read_ = 0;
    std::unique_ptr<Terminal> terminal_;
};

TEST_F(TerminalTest, ShowsCp437AsUnicode) {
    Open();
    terminal_->screen.Write(0, 0, "\xC9\xCD\xBB\x10\xFA", 0x1F);
    terminal_->Present();
    std::string sent = Sent();
    EXPECT_NE(sent.find("\u2554\u2550\u2557\u25BA\u00B7"), std::string::npos);
}

TEST_F(TerminalTest, SendsNothingWhenNothingChangedAndLittleForOneCell) {
    Open();
    terminal_->screen.Write(5, 5, "HELLO", 0x1F);
    terminal_->Present();
    Sent();
    terminal_->Present();
    EXPECT_LE(Sent().size(), 8u);
    terminal_->screen.Put(20, 40, Cell{'X', 0x1F});
    terminal_->Present();
    std::string sent = Sent();
    EXPECT_NE(sent.find('X'), std::string::npos);
    EXPECT_LT(sent.size(), 64u) << testing::PrintToString(sent);
}

TEST_F(TerminalTest, MovingABarOneRowSendsOnlyTheTwoRows) {
    Open();
    terminal_->screen.ShowCursor(false);
    for (int row = 4; row < 14; ++row) {
        terminal_->screen.Write(row, 2, "ROW" + std::to_string(row) + " FICTIONAL BOARD", 0x1F);
    }
    terminal_->screen.Paint(4, 2, 76, 0x71);
    terminal_->Present();
    Sent();
    terminal_->screen.Paint(4, 2, 76, 0x1F);
    terminal_->screen.Paint(5, 2, 76, 0x71);
    terminal_->Present();
    std::string sent = Sent();
    EXPECT_NE(sent.find("ROW4 "), std::string::npos);
    EXPECT_NE(sent.find("ROW5 "), std::string::npos);
    for (int row = 6; row < 14; ++row) {
        EXPECT_EQ(sent.find("ROW" + std::to_string(row)), std::string::npos) << row;
    }
}

TEST_F(TerminalTest, BrightBackgroundsUseTheBrightColour) {
    Open();
    terminal_->screen.Write(0, 0, "B", 0xF0);  // black on bright white
    terminal_->Present();
    std::string sent = Sent();
    // Background colour 15, in xterm's form for the bright colours.
    EXPECT_NE(sent.find("\x1b[107m"), std::string::npos) << testing::PrintToString(sent);
}

TEST_F(TerminalTest, DefaultColoursStandInForBlackAndLightGreyWhenAskedFor) {
    for (bool asked : {false, true}) {
        Open(/*monochrome=*/false, asked);
        terminal_->screen.Clear(0x03);  // cyan on black
        terminal_->screen.Write(0, 0, "N", 0x07);
        terminal_->screen.Write(0, 1, "W", 0x1F);
        terminal_->Present();
        const std::string sent = Sent();
        const std::string printed = testing::PrintToString(sent);
        EXPECT_EQ(sent.find("\x1b[40m") == std::string::npos, asked) << printed;
        EXPECT_EQ(sent.find("\x1b[37m") == std::string::npos, asked) << printed;
        EXPECT_NE(sent.find("\x1b[36m"), std::string::npos) << printed;
        EXPECT_NE(sent.find("\x1b[44m"), std::string::npos) << printed;  // blue stays blue
        terminal_.reset();
    }
}

TEST_F(TerminalTest, MonochromeUsesNoColour) {
    Open(/*monochrome=*/true);
    EXPECT_EQ(terminal_->VideoMode(), kMonochromeMode);
    terminal_->screen.Write(0, 0, "M", 0x70);
    terminal_->Present();
    std::string sent = Sent();
    EXPECT_EQ(sent.find("48;5;"), std::string::npos);
    EXPECT_NE(sent.find(";7m"), std::string::npos) << testing::PrintToString(sent);
}

TEST_F(TerminalTest, NoColorSettingMeansMonochrome) {
    setenv("NO_COLOR", "1", 1);
    Open();
    EXPECT_EQ(terminal_->VideoMode(), kMonochromeMode);
    terminal_->SetVideoMode(kColourMode);
    EXPECT_EQ(terminal_->VideoMode(), kMonochromeMode);
    unsetenv("NO_COLOR");
}

// Each way of not having a terminal that can show the screen is refused with its own message,
// before anything is sent, and leaves nothing open.
TEST_F(TerminalTest, RefusesWhatCannotShowAFullScreen) {
    struct Case {
        const char* term;  // "" with TERM unset
        bool require_terminal;
        const char* message;
    };
    const Case cases[] = {
        {"xterm-256color", true, "standard input and output must be a terminal"},
        {"dumb", false, "TERM=dumb cannot place the cursor"},
        {"no-such-terminal", false, "TERM=no-such-terminal is an unknown terminal type"},
        {"", false, "TERM is not set"},
    };
    const char* saved = std::getenv("TERM");
    const std::string term = saved == nullptr ? "" : saved;
    for (const Case& c : cases) {
        unsetenv("TERM");
        TerminalOptions options = OptionsFor(c.term);
        options.require_terminal = c.require_terminal;
        std::string error;
        EXPECT_EQ(Terminal::Open(options, &error), nullptr) << c.term;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(Sent(), "") << c.term;
    }
    if (saved != nullptr) {
        setenv("TERM", term.c_str(), 1);
    }
    Open();  // a refusal keeps no terminal open
}

TEST_F(TerminalTest, OpensOnAPseudoTerminal) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ioctl(slave, TIOCSWINSZ, &size);
    TerminalOptions options;
    options.input_fd = slave;
    options.output_fd = slave;
    options.term = "xterm-256color";
    options.handle_signals = false;
    std::string error;
    auto terminal = Terminal::Open(options, &error);
    EXPECT_NE(terminal, nullptr) << error;
    terminal.reset();
    close(slave);
    close(master);
}

// A child program starts on a cleared normal screen with the cursor home, on every terminal:
// after the alternate screen is left where there is one. Closing clears only a terminal
// without an alternate screen (linux, vt100), as the PC's was; with one, the terminal shows
// what it had before the program started.
TEST_F(TerminalTest, ClearsTheNormalScreenForAChildAndAtCloseOnlyWithoutAnAlternateScreen) {
    const struct {
        const char* term;
        const char* leave;
        const char* clear;
        bool clearedAtClose;
    } cases[] = {{"vt100", "", "\x1b[H\x1b[J", true},
                 {"linux", "", "\x1b[H\x1b[J", true},
                 {"screen", "\x1b[?1049l", "\x1b[H\x1b[J", false},
                 {"xterm-256color", "\x1b[?1049l", "\x1b[H\x1b[2J", false}};
    for (const auto& c : cases) {
        std::string error;
        auto terminal = Terminal::Open(OptionsFor(c.term), &error);
        ASSERT_NE(terminal, nullptr) << error;
        terminal->screen.Write(3, 3, "SHOWN", 0x1F);
        terminal->Present();
        Sent();
        terminal->Suspend();
        const std::string suspending = Sent();
        const auto left = suspending.find(c.leave);
        ASSERT_NE(left, std::string::npos) << c.term << ": " << testing::PrintToString(suspending);
        EXPECT_NE(suspending.find(c.clear, left), std::string::npos)
            << c.term << ": " << testing::PrintToString(suspending);
        terminal->Resume();
        Sent();
        terminal.reset();
        const std::string closing = Sent();
        EXPECT_EQ(closing.find(c.clear) != std::string::npos, c.clearedAtClose)
            << c.term << ": " << testing::PrintToString(closing);
    }
}

TEST_F(TerminalTest, DecodesTypedKeys) {
    Open();
    Type("\x1b[Aq\x03\xc3\xa9");
    EXPECT_EQ(terminal_->ReadKey(), key::kUp);
    EXPECT_EQ(terminal_->ReadKey(), 0x1071);
    EXPECT_EQ(terminal_->ReadKey(), 0x2E03);  // Ctrl-C is a key, not a signal
    EXPECT_EQ(terminal_->ReadKey(), 0x0082);
}

TEST_F(TerminalTest, LoneEscIsToldFromAlt) {
    Open();
    Type("\x1b");
    EXPECT_TRUE(terminal_->WaitForKey(5));
    EXPECT_EQ(terminal_->ReadKey(), key::kEsc);
    Type("\x1bx");
    EXPECT_EQ(terminal_->ReadKey(), 0x2D00);
}

TEST_F(TerminalTest, TimedWaitEndsWithoutAKey) {
    Open();
    EXPECT_FALSE(terminal_->WaitForKey(1));
    EXPECT_FALSE(terminal_->KeyWaiting());
}

TEST_F(TerminalTest, FlushDropsTypedKeys) {
    Open();
    Type("abc");
    EXPECT_TRUE(terminal_->KeyWaiting());
    terminal_->Flush();
    EXPECT_FALSE(terminal_->KeyWaiting());
}

TEST_F(TerminalTest, ResumeRedrawsTheWholeScreen) {
    Open();
    terminal_->screen.Write(3, 3, "KEEP", 0x1E);
    terminal_->Present();
    terminal_->Suspend();
    Sent();
    terminal_->Resume();
    EXPECT_NE(Sent().find("KEEP"), std::string::npos);
}

// Alt+key as Esc and the key (xterm's metaSendsEscape): the terminal's own setting is saved and
// the mode set when the program takes the terminal, and put back whenever it gives it up. Mouse
// reporting likewise is on only while the program holds the terminal.
TEST_F(TerminalTest, SetsItsModesWhileItHoldsTheTerminal) {
    for (const auto& [on, back] :
         {std::pair<std::string, std::string>{"\x1b[?1036s\x1b[?1036h", "\x1b[?1036r"},
          {kMouseOn, kMouseOff}}) {
        SCOPED_TRACE(testing::PrintToString(on));
        ExpectModeSetOnlyWhileHeld(on, back);
    }
}

TEST_F(TerminalTest, LeavesTheMouseToTheTerminalWhenAskedTo) {
    setenv("KESTREL_MOUSE", "0", 1);
    Open();
    unsetenv("KESTREL_MOUSE");
    terminal_->Suspend();
    terminal_->Resume();
    terminal_.reset();
    const std::string sent = Sent();
    EXPECT_EQ(sent.find("\x1b[?100"), std::string::npos) << testing::PrintToString(sent);
}

// A click comes to the program as the keys its handler gives, once its reading reaches it.
TEST_F(TerminalTest, DecodesMouseReportsIntoTheHandlersKeys) {
    Open();
    std::vector<MouseEvent> events;
    terminal_->SetMouseHandler([&](const MouseEvent& event) {
        events.push_back(event);
        return event.LeftPress() ? std::vector<uint16_t>{key::kEnter} : std::vector<uint16_t>{};
    });
    Type("a\x1b[<0;300;4M\x1b[<0;300;4m\x1b[<65;1;1Mb");
    EXPECT_EQ(terminal_->ReadKey(), 0x1E61);
    EXPECT_EQ(terminal_->ReadKey(), key::kEnter);
    EXPECT_EQ(terminal_->ReadKey(), 0x3062);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].column, 299);
    EXPECT_EQ(events[0].row, 3);
    EXPECT_EQ(events[2].button, MouseEvent::Button::WheelDown);
}

void TerminalTest::ExpectModeSetOnlyWhileHeld(const std::string& on, const std::string& back) {
    Open();
    const std::string opening = Sent();
    EXPECT_NE(opening.find(on), std::string::npos) << testing::PrintToString(opening);
    EXPECT_EQ(opening.find(back), std::string::npos);
    terminal_->Suspend();
    EXPECT_NE(Sent().find(back), std::string::npos);
    terminal_->Resume();
    EXPECT_NE(Sent().find(on), std::string::npos);
    terminal_.reset();
    const std::string closing = Sent();
    EXPECT_NE(closing.find(back), std::string::npos) << testing::PrintToString(closing);
    EXPECT_EQ(closing.find(on), std::string::npos);
}

// Without UTF-8 the lines, shades and blocks come from the terminal's line-drawing set: double
// lines as single ones, shades and (xterm having no solid block) blocks as the checkerboard.
TEST_F(TerminalTest, DrawsLinesWithTheLineDrawingSetWithoutUtf8) {
    setenv("LC_ALL", "C", 1);
    Open();
    terminal_->screen.Write(0, 0, "\xC9\xCD\xBB\xDA\xC4\xBF\xB0\xB1\xDB", 0x1F);
    terminal_->Present();
    const std::string sent = Sent();
    EXPECT_NE(sent.find("\x1b(0"), std::string::npos) << testing::PrintToString(sent);
    EXPECT_NE(sent.find("lqklqkaaa"), std::string::npos) << testing::PrintToString(sent);
    EXPECT_EQ(sent.find('+'), std::string::npos);
    EXPECT_EQ(sent.find('#'), std::string::npos);
}

// Shadows (dark grey on black) in the monochrome scheme are dim, never bold.
TEST_F(TerminalTest, MonochromeShadowsAreDim) {
    Open(/*monochrome=*/true);
    terminal_->screen.Write(0, 0, "S", 0x08);
    terminal_->Present();
    const std::string sent = Sent();
    EXPECT_NE(sent.find("\x1b[0;2m"), std::string::npos) << testing::PrintToString(sent);
    EXPECT_EQ(sent.find("\x1b[0;1m"), std::string::npos);
}

// Below 80 x 25 only the notice shows, and a key typed is dropped with the bell.
TEST_F(TerminalTest, KeysUnderTheSizeNoticeAreDroppedWithTheBell) {
    setenv("LINES", "20", 1);
    setenv("COLUMNS", "30", 1);
    Open();
    terminal_->screen.Write(0, 0, "HIDDEN", 0x1F);
    Type("e");
    EXPECT_FALSE(terminal_->KeyWaiting());
    const std::string sent = Sent();
    EXPECT_NE(sent.find("Needs 80 x 25, not 30 x 20."), std::string::npos)
        << testing::PrintToString(sent);
    EXPECT_EQ(sent.find("HIDDEN"), std::string::npos);
    EXPECT_NE(sent.find('\a'), std::string::npos);
    terminal_->SetQuiet(true);
    Type("e");
    EXPECT_FALSE(terminal_->KeyWaiting());
    EXPECT_EQ(Sent().find('\a'), std::string::npos);
}

}  // namespace
}  // namespace pc
