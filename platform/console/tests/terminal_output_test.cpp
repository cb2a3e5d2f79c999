#include "platform/console/terminal_output.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace console {
namespace {

// An archive name with an escape sequence (clear the screen) and a CP437 letter (82, e acute),
// and the controls that stay as they are.
constexpr const char* kText = "X\x1b[2JY\x82\t\a|";
constexpr const char* kShown = "X\u2190[2JY\u00E9\t\a|";

// What a child writes through stdio and iostreams to both standard output and error, once
// ShowCp437OnTerminals has run.
[[noreturn]] void WriteEverywhere() {
    ShowCp437OnTerminals();
    std::fputs(kText, stdout);
    std::fflush(stdout);
    std::cout << kText << std::flush;
    std::fputs(kText, stderr);
    std::cerr << kText << std::flush;
    std::fputs(kText, stdout);  // left for the exit to send
    std::exit(0);
}

std::string ReadAll(int fd) {
    std::string all;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof(buffer))) > 0) {
        all.append(buffer, static_cast<size_t>(got));
    }
    return all;
}

TEST(ShowCp437OnTerminals, ATerminalShowsGlyphsInPlaceOfControls) {
    termios raw{};
    cfmakeraw(&raw);
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, &raw, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteEverywhere();
    }
    const std::string seen = ReadAll(master);  // ends with EIO once the child has gone
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    std::string expected;
    for (int i = 0; i < 5; ++i) {
        expected += kShown;
    }
    EXPECT_EQ(seen, expected);
}

TEST(ShowCp437OnTerminals, APipeGetsTheBytesAsWritten) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        WriteEverywhere();
    }
    close(out[1]);
    const std::string seen = ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::string expected;
    for (int i = 0; i < 5; ++i) {
        expected += kText;
    }
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace console
