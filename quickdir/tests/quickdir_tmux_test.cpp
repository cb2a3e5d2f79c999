// quickdir in a real terminal: tmux at 80 x 25, keys by send-keys, the screen read back by
// capture-pane, the file compared byte for byte. Skipped when tmux is not installed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"

namespace {

std::string Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        output.append(buffer, got);
    }
    pclose(pipe);
    return output;
}

class QuickdirInTmux : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "tmux is not installed";
        }
        ASSERT_TRUE(ReadSample(original_));
        socket_ = "kestrel-quickdir-test-" + std::to_string(getpid());
        status_file_ = folder_ / "status";
    }
    void TearDown() override {
        if (!socket_.empty()) {
            Tmux("kill-server");
        }
    }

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

    // Starts quickdir in the test's folder with `arguments`; a shell notes its exit status.
    void Start(const std::string& arguments) {
        const std::string program = std::string(KESTREL_BIN_DIR) + "/quickdir";
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << program;
        Tmux(
            "-f /dev/null new-session -d -s qd -x 80 -y 25 "
            "\"env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color sh -c 'cd " +
            folder_.path() + " && " + program + " " + arguments + "; echo \\$? > " + status_file_ +
            "'\"");
        Tmux("set-option -t qd remain-on-exit on");
        ASSERT_TRUE(WaitFor("Kestrel 2.01 Directory Editor")) << Screen();
    }

    std::string Tmux(const std::string& arguments) {
        return Shell("tmux -L " + socket_ + " " + arguments);
    }
    std::string Screen() { return Tmux("capture-pane -p -t qd"); }
    void Keys(const std::string& keys) {
        Tmux("send-keys -t qd " + keys);
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    }
    bool WaitFor(const std::string& text) {
        for (int i = 0; i < 100; ++i) {
            if (Screen().find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    std::string Format(const std::string& format) {
        std::string value = Tmux("display-message -p -t qd '" + format + "'");
        return value.substr(0, value.find('\n'));
    }
    bool WaitForExit() {
        for (int i = 0; i < 100; ++i) {
            if (Format("#{pane_dead}") == "1") {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    std::string ExitStatus() {
        for (int i = 0; i < 40; ++i) {
            std::string status = Shell("cat " + status_file_);
            if (!status.empty()) {
                return status.substr(0, status.find('\n'));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    dos::testing::TempFolder folder_;
    std::string original_;
    std::string socket_;
    std::string status_file_;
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
    EXPECT_NE(Screen().find("#  2   Copper Kettle                        555-0102"),
              std::string::npos)
        << Screen();
    EXPECT_NE(Screen().find("SUB\\PHONES.DIR"), std::string::npos);
    Keys("Down Enter");
    ASSERT_TRUE(WaitFor("Kybrd file")) << Screen();
    Keys("C-y");
    Keys("'Copper Pot' Enter Enter");
    ASSERT_TRUE(WaitFor("115200")) << Screen();
    Keys("Down Down Enter");  // 2400 to 9600
    Keys("Enter");            // parity as it was
    ASSERT_TRUE(WaitFor("Baud 9600")) << Screen();
    Keys("F10");
    ASSERT_TRUE(WaitFor("Please select the Entry to edit")) << Screen();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the "Writing Entry" notice
    Keys("Escape");
    ASSERT_TRUE(WaitFor("Are You Sure (Y/N)?")) << Screen();
    Keys("y");
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(Format("#{alternate_on}"), "0");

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
    std::memcpy(bytes.data() + dirfile::EntryOffset(1), entry.data(), entry.size());
    EXPECT_EQ(folder_.Read("SUB/PHONES.DIR"), bytes);
}

TEST_F(QuickdirInTmux, AltXDuringTheTitleBoxEndsWithStatusOne) {
    folder_.Write("KESTRL.DIR", original_);
    Start("KESTRL.DIR");
    Keys("M-x");
    ASSERT_TRUE(WaitForExit()) << Screen();
    EXPECT_EQ(ExitStatus(), "1");
    EXPECT_EQ(Format("#{alternate_on}"), "0");
    EXPECT_EQ(folder_.Read("KESTRL.DIR"), original_);
}

}  // namespace
