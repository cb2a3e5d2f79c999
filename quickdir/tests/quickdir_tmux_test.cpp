// quickdir in a real terminal: tmux at 80 x 25, keys by send-keys, the screen read back by
// capture-pane, the file compared byte for byte. Skipped when tmux is not installed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/tmux_session.h"

namespace {

using pc::testing::TmuxOptions;
using pc::testing::TmuxSession;

// Each test gets its own temporary folder, a fresh copy of the sample bytes and at most one tmux
// session. A test writes its files into the folder first, then calls Start, then alternates keys
// with waits for text, because the program draws in another process and a key sent too early could
// reach the wrong screen.
class QuickdirInTmux : public ::testing::Test {
  protected:
    // A skip or a failed ASSERT here also keeps the test body from running, so the bodies can rely
    // on tmux and on a full-sized original_.
    void SetUp() override {
        if (!TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        ASSERT_TRUE(ReadSample(original_));
    }

    // Appends to `bytes`, so the caller passes an empty string. fread returns 0 at the end and on
    // an error alike; the final size check turns a short read into a failure.
    static bool ReadSample(std::string& bytes) {
        FILE* file = std::fopen(KESTREL_SOURCE_DIR "/examples/KESTRL.DIR", "rb");
        if (file == nullptr) {
            return false;
        }
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.append(buffer, got);
        }
        std::fclose(file);
        return bytes.size() == dirfile::kDirectorySize;
    }

    // Starts quickdir in the test's folder with `arguments`.
    void Start(const std::string& arguments) {
        const std::string program = std::string(KESTREL_BIN_DIR) + "/quickdir";
        // Checked before tmux starts, so that an unbuilt program fails at once with its path
        // instead of as a wait for a title that never comes.
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << program;
        TmuxOptions options;
        options.folder = folder_.path();
        options.pause_after_keys = std::chrono::milliseconds(80);
        // Program and arguments become one command string, so an argument with blanks must bring
        // its own quotes.
        session_ = std::make_unique<TmuxSession>(program + " " + arguments, options);
        ASSERT_TRUE(WaitFor("Kestrel 2.01 Directory Editor")) << Screen();
    }

    std::string Screen() { return session_->Screen(); }
    void Keys(const std::string& keys) { session_->Send(keys); }
    bool WaitFor(const std::string& text) { return session_->WaitFor(text); }

    // Declared before session_, so it is destroyed after it: the session goes while its working
    // folder still exists.
    dos::testing::TempFolder folder_;
    std::string original_;
    std::unique_ptr<TmuxSession> session_;
};

TEST_F(QuickdirInTmux, ChooseTheFileEditAnEntryAndSaveItInPlace) {
    folder_.Write("SUB/PHONES.DIR", original_);
    Start("");
    Keys("Space");
    ASSERT_TRUE(WaitFor("Please select the directory to edit")) << Screen();
    Keys("Down Enter");  // ..\ then SUB\ .
    ASSERT_TRUE(WaitFor("PHONES.DIR")) << Screen();
    Keys("Down Enter");
    ASSERT_TRUE(WaitFor("Please select the Entry to edit")) << Screen();
    // The list counts entries from 1, so "#  2" is the entry at index 1 in the file.
    EXPECT_NE(Screen().find("#  2   Copper Kettle                        555-0102"),
              std::string::npos)
        << Screen();
    EXPECT_NE(Screen().find("SUB\\PHONES.DIR"), std::string::npos);
    Keys("Down Enter");
    ASSERT_TRUE(WaitFor("Kybrd file")) << Screen();
    // The saved name must be exactly "Copper Pot", so nothing of the longer "Copper Kettle" may
    // stay in the field.
    Keys("C-y");
    // The inner quotes keep the name together as one argument with its blank, while Enter stays a
    // key name. The phone number is passed over unchanged, and 115200 then shows that the list of
    // baud rates is open.
    Keys("'Copper Pot' Enter Enter");
    ASSERT_TRUE(WaitFor("115200")) << Screen();
    Keys("Down Down Enter");  // 2400 to 9600
    Keys("Enter");            // parity as it was
    ASSERT_TRUE(WaitFor("Baud 9600")) << Screen();
    Keys("F10");
    ASSERT_TRUE(WaitFor("Please select the Entry to edit")) << Screen();
    // The prompt awaited above does not tell whether the notice is over, hence a fixed pause
    // before the next key.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the "Writing Entry" notice
    Keys("Escape");
    ASSERT_TRUE(WaitFor("Are You Sure (Y/N)?")) << Screen();
    Keys("y");
    // The exit status, the terminal state and the saved file are final only once the program has
    // ended.
    ASSERT_TRUE(session_->WaitForExit());
    EXPECT_EQ(session_->ExitStatus(), "0");
    // tmux reports 0 here when the pane is back on its normal screen, so the program has restored
    // the terminal.
    EXPECT_EQ(session_->Format("#{alternate_on}"), "0");

    // Entry 2 rebuilt from the form, the rest of the file as it was.
    dirfile::DirectoryEntry expected;
    expected.Name.Set("Copper Pot");
    expected.PhoneNumber.Set("555-0102");
    expected.BaudRate = 4;
    expected.Parity = 0;
    expected.DataBits = 8;
    expected.StopBits = 1;
    expected.Duplex = 0;
    expected.Script.Set("        ");
    // The date and the call count are not touched by the keys above and must come through the save
    // unchanged.
    expected.LastCallDate.Set("10/28/94");
    expected.TotalCalls = 35;
    expected.Protocol = 4;
    expected.Emulation = 6;
    expected.Mode = 0;
    expected.MacroFile.Set("        ");
    expected.KeyboardFile.Set("        ");
    expected.Port = 0;
    expected.NoteFile.Set("        ");
    std::string bytes = original_;
    const dirfile::EntryBytes entry = dirfile::EncodeEntry(expected);
    // EntryOffset counts from 0, so 1 is the second entry. Only its bytes are replaced in the
    // copy, and comparing the whole file then also catches a write outside that entry.
    std::memcpy(bytes.data() + dirfile::EntryOffset(1), entry.data(), entry.size());
    EXPECT_EQ(folder_.Read("SUB/PHONES.DIR"), bytes);
}

TEST_F(QuickdirInTmux, OpensAnAbsolutePathWithBlanks) {
    folder_.Write("my dirs/Phones.DIR", original_);
    // Single quotes make the path one argument despite the blank in "my dirs".
    Start("'" + folder_.path() + "/my dirs/Phones.DIR'");
    Keys("Space");
    ASSERT_TRUE(WaitFor("Please select the Entry to edit")) << Screen();
    EXPECT_NE(Screen().find("#  2   Copper Kettle"), std::string::npos) << Screen();
    Keys("Escape");
    ASSERT_TRUE(WaitFor("Are You Sure (Y/N)?")) << Screen();
    Keys("y");
    EXPECT_EQ(session_->ExitStatus(), "0");
}

// The cell (1-based column and row, as SGR reports count) where `text` first shows.
std::pair<int, int> CellOf(TmuxSession& session, const std::string& text) {
    // Line takes rows from 0, while the result counts from 1 as the mouse reports do.
    for (int row = 0; row < 25; ++row) {
        const std::string line = session.Line(row);
        const size_t at = line.find(text);
        if (at != std::string::npos) {
            int column = 0;  // characters before it, not bytes
            for (size_t i = 0; i < at; ++i) {
                // UTF-8 continuation bytes have 10 as their top bits and are not counted. If a
                // three-byte frame character and a blank stand before the text, `at` is 4 but the
                // column count is 2, and the result is column 3.
                column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 ? 1 : 0;
            }
            return {column + 1, row + 1};
        }
    }
    // Real cells start at 1, so a column of 0 means that the text was not found.
    return {0, 0};
}

// One click is a press of button 0, ending in M, and its release, ending in m: cell {40, 24} gives
// "<0;40;24M" and "<0;40;24m", each after ESC and a bracket. Repeated clicks go into one string,
// so they arrive close enough together to count as a double-click.
std::string Click(std::pair<int, int> cell, int times = 1) {
    const std::string at = std::to_string(cell.first) + ";" + std::to_string(cell.second);
    std::string reports;
    for (int i = 0; i < times; ++i) {
        reports += "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
    }
    return reports;
}

// SGR mouse reports typed into the terminal: a click closes the title box, a double-click on
// an entry of the list opens its form, and a click on the Y of "(Y/N)" leaves.
TEST_F(QuickdirInTmux, TheMouseChoosesAnEntryAndAnswersTheQuestion) {
    folder_.Write("KESTRL.DIR", original_);
    Start("KESTRL.DIR");
    // Two flags side by side: button reporting and the SGR form must both be on before reports are
    // typed.
    EXPECT_EQ(session_->Format("#{mouse_button_flag}#{mouse_sgr_flag}"), "11");
    // Row 24 counted from 1 is the status bar, so a click outside the title box closes it too.
    session_->Type(Click({40, 24}));
    ASSERT_TRUE(WaitFor("Please select the Entry to edit")) << Screen();
    const auto entry = CellOf(*session_, "#  2   Copper Kettle");
    ASSERT_NE(entry.first, 0) << Screen();
    // Eight cells past the "#" is the first "o" of "Copper", well inside the entry's row.
    session_->Type(Click({entry.first + 8, entry.second}, 2));
    ASSERT_TRUE(WaitFor("Kybrd file")) << Screen();
    EXPECT_NE(Screen().find("Copper Kettle"), std::string::npos) << Screen();
    Keys("F10");
    ASSERT_TRUE(WaitFor("Please select the Entry to edit")) << Screen();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the "Writing Entry" notice
    Keys("Escape");
    ASSERT_TRUE(WaitFor("Are You Sure (Y/N)?")) << Screen();
    const auto question = CellOf(*session_, "(Y/N)");
    // One cell past the opening parenthesis is the Y.
    session_->Type(Click({question.first + 1, question.second}));
    ASSERT_TRUE(session_->WaitForExit()) << Screen();
    EXPECT_EQ(session_->ExitStatus(), "0");
    // No mouse mode may stay on after the exit, or the shell would receive reports as typed text.
    EXPECT_EQ(session_->Format("#{mouse_any_flag}"), "0");
}

// Leaving by Alt-X gives status 1, unlike the 0 of a confirmed exit, but must still restore the
// normal screen and leave the file untouched.
TEST_F(QuickdirInTmux, AltXDuringTheTitleBoxEndsWithStatusOne) {
    folder_.Write("KESTRL.DIR", original_);
    Start("KESTRL.DIR");
    Keys("M-x");
    ASSERT_TRUE(session_->WaitForExit()) << Screen();
    EXPECT_EQ(session_->ExitStatus(), "1");
    EXPECT_EQ(session_->Format("#{alternate_on}"), "0");
    EXPECT_EQ(folder_.Read("KESTRL.DIR"), original_);
}

}  // namespace
