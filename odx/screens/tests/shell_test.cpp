// The jump to DOS: PROMPT around the shell, the terminal handed over and the screen given back,
// and each reason a shell cannot start.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using testing::OdxTest;
using testing::SampleDirectory;

constexpr const char* kSentence = "Type EXIT to return to ODX";

class ShellTest : public OdxTest {
  protected:
    ShellTest() {
        WriteDirectory("KESTRL.DIR", SampleDirectory());
        // The shell notes the PROMPT it was given, once per run.
        UseShell("#!/bin/sh\nprintf '%s|' \"$PROMPT\" >> prompt.txt\n", 0755);
    }

    // Puts the text in a file that COMSPEC names and sets its mode; text and mode together decide
    // whether the shell can start.
    void UseShell(const std::string& text, mode_t mode) {
        const std::string path = folder_.Write("shell", text);
        chmod(path.c_str(), mode);
        environment_.Set("COMSPEC", path);
    }

    // Notes the screen before the next command, to compare with the screen after it.
    void NoteScreen() {
        // The screen is noted and compared while Run is under way, at two different moments, so
        // the text passes between the checks in a member.
        Check([this] { before_ = Dump(); });
    }
    void ExpectScreenAsNoted() {
        Check([this] {
            EXPECT_EQ(Dump(), before_);
            EXPECT_TRUE(Cells(4, 2, "   1", 0x71));
            EXPECT_FALSE(pc_.screen.cursor().visible);
        });
    }

    std::string before_;
};

TEST_F(ShellTest, PromptTellsHowToReturnAndIsPutBackAfterwards) {
    // The prompt is what the user had set, with nullopt for nothing. The shell must see the
    // sentence in front of it, but a prompt that already holds the sentence is passed on
    // unchanged.
    const struct {
        const char* name;
        std::optional<std::string> prompt;
        std::string shellSees;
    } cases[] = {
        {"unset", std::nullopt, std::string(kSentence) + "\r\n"},
        {"set", "$P$G", std::string(kSentence) + "\r\n$P$G"},
        {"holding the sentence", "[" + std::string(kSentence) + "]\r\n$P$G",
         "[" + std::string(kSentence) + "]\r\n$P$G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment drops PROMPT and COMSPEC of the case before, so UseShell has to set
        // COMSPEC again.
        environment_ = dos::MapEnvironment();
        UseShell("#!/bin/sh\nprintf '%s|' \"$PROMPT\" >> prompt.txt\n", 0755);
        if (c.prompt) {
            environment_.Set("PROMPT", *c.prompt);
        }
        // The script appends, so the notes of the last case must go first. The bar it writes after
        // each note keeps the two jumps apart.
        folder_.Write("prompt.txt", "");
        terminal_.str("");
        Later();
        NoteScreen();
        Type("j");
        ExpectScreenAsNoted();
        Type("J");  // twice: the sentence is not given twice
        Leave();
        EXPECT_EQ(Run({}), 0);
        EXPECT_EQ(ReadFile("prompt.txt"), c.shellSees + "|" + c.shellSees + "|");
        EXPECT_EQ(environment_.Get("PROMPT"), c.prompt.value_or(""));
        // The sentence goes to the terminal at each jump, even when PROMPT already holds it.
        EXPECT_EQ(terminal_.str(), std::string(kSentence) + "\r\n" + kSentence + "\r\n");
    }
    // Three cases of two jumps each make six. The counters run on through the loop, and each
    // handover of the terminal must be matched by a return.
    EXPECT_EQ(pc_.display.suspends(), 6);
    EXPECT_EQ(pc_.display.resumes(), 6);
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(ShellTest, AShellThatCannotStartIsReportedWithItsReason) {
    // The comspec field is the text of the shell file, and empty stands for no file. The second
    // case fails for want of the execute permission; the third has it but is in no format the
    // system can run. Both give the same message.
    const struct {
        const char* name;
        std::string comspec;
        std::string reason;
    } cases[] = {
        {"missing", "", "COMMAND PROCESSOR NOT FOUND"},
        {"not executable", "#!/bin/sh\n", "COMMAND PROCESSOR NOT EXECUTABLE--INVALID FORMAT"},
        {"no program", "not a program\n", "COMMAND PROCESSOR NOT EXECUTABLE--INVALID FORMAT"},
        {"environment", "#!/bin/sh\n", "ENVIRONMENT TOO LARGE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment_ = dos::MapEnvironment();
        pc_.speaker.Clear();
        if (c.comspec.empty()) {
            environment_.Set("COMSPEC", folder_ / "missing/COMMAND.COM");
        } else {
            UseShell(c.comspec, c.name == std::string("not executable") ? 0644 : 0755);
        }
        if (c.reason == "ENVIRONMENT TOO LARGE") {
            // One string of 256 KiB is above the 128 KiB that Linux accepts for a single
            // environment string, so the start fails even with a good shell.
            environment_.Set("HUGE", std::string(256 * 1024, 'x'));
        }
        Later();
        NoteScreen();
        Type("j");
        Check([this, c] {
            const std::string frame = std::string(76, '\xCD');
            EXPECT_TRUE(Cells(13, 1, "\xC9" + frame + "\xBB", 0x4F));
            std::string first = "ERROR:  UNABLE TO SHELL TO DOS";
            std::string second = c.reason;
            first.resize(76, ' ');
            second.resize(76, ' ');
            EXPECT_TRUE(Cells(14, 1, "\xBA" + first + "\xBA", 0x4F));
            EXPECT_TRUE(Cells(15, 1, "\xBA" + second + "\xBA", 0x4F));
            EXPECT_TRUE(Cells(16, 1, "\xC8" + frame + "\xBC", 0x4F));
            EXPECT_EQ(Text(3, 7, 4), "NAME");  // the list is back behind the box
            EXPECT_EQ(Beeps(), 1);
        });
        Key(pc::key::kEnter);
        ExpectScreenAsNoted();
        Leave();
        EXPECT_EQ(Run({}), 0);
        // A failed start must not leave the sentence in PROMPT.
        EXPECT_EQ(environment_.Get("PROMPT"), "");
    }
}

}  // namespace
}  // namespace odx
