// Context help: the help file that comes with odx, where it is looked for, and F1 showing the
// category of the list, a form field, the form's questions, the save question and the print
// prompt.

#include "odx/screens/help_file.h"

#include <gtest/gtest.h>

#include "odx/screens/tests/odx_fixture.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SampleDirectory;

// The help window's inside is 62 columns wide; text stands from its second column.
constexpr std::size_t kHelpWidth = 61;

// EXPECT rather than ASSERT, because ASSERT needs a function that returns nothing. A failed read
// is reported here and the caller goes on with whatever is in text.
std::string Shipped() {
    std::string text;
    EXPECT_EQ(dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/odx/ODX.HLP", text), 0);
    return text;
}

// The categories must run from 1 to 21 without a gap, and 22 must be absent, so a new topic means
// raising both numbers here.
TEST(HelpFile, HasATitledTextThatFitsTheWindowForEveryCategory) {
    const kit::HelpFile file = kit::HelpFile::Parse(Shipped());
    for (int category = 1; category <= 21; ++category) {
        const kit::HelpTopic* topic = file.Find(category);
        // ASSERT, since the lines below go through the pointer.
        ASSERT_NE(topic, nullptr) << category;
        EXPECT_FALSE(topic->title.empty()) << category;
        EXPECT_FALSE(topic->lines.empty()) << category;
        for (const std::string& line : topic->lines) {
            EXPECT_LE(line.size(), kHelpWidth) << category << ": " << line;
        }
    }
    EXPECT_EQ(file.Find(22), nullptr);
}

// Compares the copy in the build's program folder with the one in the source tree byte for byte,
// so a stale copy fails too.
TEST(HelpFile, TheBuildPutsItBesideTheProgram) {
    std::string beside;
    ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_BIN_DIR) + "/ODX.HLP", beside), 0);
    EXPECT_EQ(beside, Shipped());
}

// The files are added from the last place searched to the first, so each new one has to win over
// those already there. Their names differ in case, and each must still be found.
TEST(LoadHelpFile, TheCurrentFolderThenTheProgramsFolderThenTheInstalledOne) {
    dos::testing::TempFolder folder;
    folder.MakeFolder("work");
    folder.Write("kestrel/share/kestrel/ODX.HLP", "[1] Installed\n");
    const std::string program = folder.MakeFolder("kestrel/bin");
    dos::testing::InFolder inside(folder / "work");
    // Loads the file afresh on each call, so it sees what was written since the last one.
    const auto title = [&]() -> std::string {
        const kit::HelpFile file = LoadHelpFile(program);
        return file.Find(1) ? file.Find(1)->title : "none";
    };
    EXPECT_EQ(title(), "Installed");
    folder.Write("kestrel/bin/odx.hlp", "[1] Beside the program\n");
    EXPECT_EQ(title(), "Beside the program");
    folder.Write("work/Odx.Hlp", "[1] Current folder\n");
    EXPECT_EQ(title(), "Current folder");
    // The program folder named here was not created; the file in the current folder is found all
    // the same.
    EXPECT_EQ(LoadHelpFile(folder / "nowhere").Find(1)->title, "Current folder");
}

class HelpKeyTest : public OdxTest {
  protected:
    HelpKeyTest() {
        WriteDirectory("KESTRL.DIR", SampleDirectory());
        folder_.Write("ODX.HLP", Shipped());
    }

    // F1, a look at the help window's title, and Esc to close it.
    void ExpectHelp(const std::string& title) {
        Key(F(1));
        // The title is copied into the check, which runs only when Run plays the queued input,
        // long after this method has returned.
        Check([this, title] {
            EXPECT_TRUE(Cells(3, 8, "\xC9", 0x1E));
            EXPECT_TRUE(Cells(21, 71, "\xBC", 0x1E));
            // The spaces around the title make it match as whole words, so "Name" is not found
            // inside a longer word.
            EXPECT_NE(Text(3, 8, 64).find(" " + title + " "), std::string::npos) << title << "\n"
                                                                                 << Dump();
        });
        Key(kEsc);
    }
};

// One walk through the screens, in which every key depends on where the one before it left the
// editor; a step added or dropped shifts all the later titles.
TEST_F(HelpKeyTest, F1ShowsTheHelpOfWhereItIsPressed) {
    ExpectHelp("The Directory List");
    Check([this] { EXPECT_TRUE(Cells(3, 7, "NAME", 0x1E)); });  // closed
    Key(kEnter);
    ExpectHelp("Name");
    Key(kTab);
    ExpectHelp("Number");
    Key(kTab);
    ExpectHelp("Baud Rate");  // in the baud menu
    // Esc closes the baud menu and moves on to the next field, whose menu opens at once and takes
    // the second Esc.
    Key(kEsc);
    Key(kEsc);  // the parity menu
    Key(kCtrlEnter);
    ExpectHelp("Clear Call History?");
    Type("n");
    ExpectHelp("Accept This Entry?");
    Type("y");
    ExpectHelp("The Directory List");
    Type("l");
    ExpectHelp("Print To");
    Key(kEsc);
    // The prompt that x opens has no topic of its own here: F1 shows the list's. The first Esc
    // below leaves that prompt, the second asks the exit question.
    Type("x");
    ExpectHelp("The Directory List");
    Key(kEsc);
    Key(kEsc);
    Type("y");
    // No field was altered, but accepting the form already counts as a change, so the save
    // question comes up.
    ExpectHelp("Save Changes?");
    Type("n");
    EXPECT_EQ(Run({}), 0);
}

TEST_F(HelpKeyTest, WithoutAHelpFileF1SaysThereIsNoHelp) {
    // Takes away the file that the constructor wrote; this happens before Run starts the editor.
    std::remove((folder_ / "ODX.HLP").c_str());
    Key(F(1));
    Check([this] { EXPECT_TRUE(Cells(4, 10, "No help is available here.", 0x1F)); });
    Key(kEsc);
    Leave();
    EXPECT_EQ(Run({}), 0);
}

}  // namespace
}  // namespace odx
