// fldcopy given hostile input: CR-only and LF-only text, every byte value, NULs, an empty file,
// lines at and past the 511-character record, long names and names with ".." and shell
// characters. Every byte of a record goes to its field as it stands; nothing is dropped but
// line ends; names are only names.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fldcopy/run.h"
#include "platform/console/testing/fake_console.h"
#include "platform/console/testing/manual_clock.h"
#include "platform/dos/testing/temp_folder.h"

namespace fldcopy {
namespace {

class FldcopyBadInput : public ::testing::Test {
  protected:
    // Copies `bytes` and gives the output.
    std::string Copied(const std::string& bytes) {
        folder.Write("in.txt", bytes);
        console::testing::FakeConsole console;
        EXPECT_EQ(fldcopy::Run({"fldcopy", "in.txt", "out.csv"}, {console, clock, environment}), 0);
        return folder.Read("out.csv");
    }

    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder{folder.path()};
    console::testing::ManualClock clock;
    dos::MapEnvironment environment;
};

const std::string kEmpty = "\"\",,,,,,\"\"\r\n";

TEST_F(FldcopyBadInput, LineEndsOfEveryKind) {
    const struct {
        std::string input;
        std::string output;
    } cases[] = {
        {"", ""},
        {"\r\n", kEmpty},
        {"\n\n\n", kEmpty + kEmpty + kEmpty},
        {"a\rb\rc\r", "\"a\rb\rc\r\",,,,,,\"\"\r\n"},
        {"\r", "\"\r\",,,,,,\"\"\r\n"},
        {"one\ntwo\r\nthree", "\"one\",,,,,,\"\"\r\n\"two\",,,,,,\"\"\r\n\"three\",,,,,,\"\"\r\n"},
        {"\r\r\n", "\"\r\",,,,,,\"\"\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Copied(c.input), c.output) << c.input.size();
    }
}

TEST_F(FldcopyBadInput, EveryByteValueIsCopiedAsItStands) {
    std::string record;
    for (int value = 0; value < 256; ++value) {
        if (value != '\n' && value != 0x1a) {
            record += static_cast<char>(value);
        }
    }
    // 254 bytes: the 77 that fill the fields, the rest dropped. Twice that and three more is a
    // full record of 511, so its line feed comes as a record of its own.
    std::string expected = "\"" + record.substr(0, 25) + "\"";
    std::size_t at = 25;
    for (const int width : {8, 10, 10, 9, 8}) {
        expected += "," + record.substr(at, static_cast<std::size_t>(width));
        at += static_cast<std::size_t>(width);
    }
    expected += ",\"" + record.substr(at, 7) + "\"\r\n";
    EXPECT_EQ(Copied(record + "\n"), expected);
    EXPECT_EQ(Copied(record + record + "xyz\n"), expected + kEmpty);
}

// A DOS text-mode read ends the text at a Ctrl-Z.
TEST_F(FldcopyBadInput, ACtrlZEndsTheText) {
    EXPECT_EQ(Copied("abc\r\n\x1a"
                     "def\r\n"),
              "\"abc\",,,,,,\"\"\r\n");
    EXPECT_EQ(Copied("abc\x1a"
                     "def\r\n"),
              "\"abc\",,,,,,\"\"\r\n");
    EXPECT_EQ(Copied("\x1a"
                     "abc\r\n"),
              "");
}

TEST_F(FldcopyBadInput, LongNamesAndNamesWithDotDotOrShellCharactersAreJustNames) {
    folder.MakeFolder("SUB");
    const std::string deep = std::string(150, 'd') + "/" + std::string(150, 'e');
    folder.MakeFolder(deep);
    const std::string names[][2] = {
        {"SUB/../in.txt", "SUB/../out.csv"},
        {"$(touch PWNED).txt", "`touch PWNED`;|&.csv"},
        {deep + "/" + std::string(200, 'i'), deep + "/" + std::string(200, 'o')},
    };
    for (const auto& [input, output] : names) {
        folder.Write(input, "abc\r\n");
        console::testing::FakeConsole console;
        EXPECT_EQ(fldcopy::Run({"fldcopy", input, output}, {console, clock, environment}), 0)
            << input;
        EXPECT_EQ(folder.Read(output), "\"abc\",,,,,,\"\"\r\n") << input;
    }
    EXPECT_NE(access("PWNED", F_OK), 0);
}

}  // namespace
}  // namespace fldcopy
