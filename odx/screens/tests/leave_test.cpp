// Leaving the editor: the exit question, the save question, saving and a failed save.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "odx/screens/editor.h"
#include "odx/screens/leave.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SameBytes;
using testing::SampleDirectory;

// sample_ is both what goes into the file and what the file is compared with at the end. Members
// are initialised before the constructor's body, so it is filled by the time it is written.
class LeaveTest : public OdxTest {
  protected:
    LeaveTest() { WriteDirectory("KESTRL.DIR", sample_); }

    // Changes the name of entry 1 through the form and accepts it.
    void ChangeFirstName() {
        Key(kEnter);
        // Ctrl-Y empties the field, so that RENAMED replaces the old name instead of being typed
        // into it.
        Key(Ctrl('y'));
        Type("RENAMED");
        Key(kCtrlEnter);
        // Two questions follow the form: n keeps the call history, y accepts the entry.
        Type("n");
        Type("y");
    }

    // The frame runs from column 5 to 30 with 24 columns inside. The question takes 20 of them
    // from column 6, which puts the answer at 26 to 28 and a blank at 29.
    void ExpectExitQuestion() {
        Check([this] {
            EXPECT_TRUE(Cells(1, 5, "\xC9" + std::string(24, '\xCD') + "\xBB", 0x1F));
            EXPECT_TRUE(Cells(2, 6, std::string(24, ' '), 0x1E));
            EXPECT_TRUE(Cells(3, 5, "\xBA", 0x1F));
            EXPECT_TRUE(Cells(3, 6, " EXIT TO DOS? (Y/N) ", 0x1E));
            EXPECT_TRUE(Cells(3, 26, "Yes", 0x1F));
            EXPECT_TRUE(Cells(3, 29, " ", 0x1E));
            EXPECT_TRUE(Cells(3, 30, "\xBA", 0x1F));
            EXPECT_TRUE(Cells(5, 5, "\xC8" + std::string(24, '\xCD') + "\xBC", 0x1F));
            // The cursor stands on the first letter of the preset answer.
            EXPECT_EQ(pc_.screen.cursor().row, 3);
            EXPECT_EQ(pc_.screen.cursor().column, 26);
            EXPECT_TRUE(pc_.screen.cursor().visible);
        });
    }

    // The question is one character longer than the exit question, 21 against 20, so the answer,
    // the blank and the right border all stand one column further right.
    void ExpectSaveQuestion() {
        Check([this] {
            EXPECT_TRUE(Cells(1, 5, "\xC9" + std::string(25, '\xCD') + "\xBB", 0x1F));
            EXPECT_TRUE(Cells(3, 6, " SAVE CHANGES? (Y/N) ", 0x1E));
            EXPECT_TRUE(Cells(3, 27, "Yes", 0x1F));
            EXPECT_TRUE(Cells(3, 30, " ", 0x1E));
            EXPECT_TRUE(Cells(3, 31, "\xBA", 0x1F));
            EXPECT_EQ(pc_.screen.cursor().column, 27);
        });
    }

    dirfile::DialingDirectory sample_ = SampleDirectory();
};

// With nothing changed the exit question is the only one: a save question would find no key left
// to answer it. The file must keep its bytes.
TEST_F(LeaveTest, WithoutChangesEscAndYesEndTheProgram) {
    Key(kEsc);
    ExpectExitQuestion();
    Type("Y");
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), dirfile::EncodeDirectory(sample_)));
    EXPECT_EQ(pc_.display.VideoMode(), pc::kColourMode);
}

TEST_F(LeaveTest, AltXAsksTooAndEnterIsYes) {
    Key(Alt('x'));
    ExpectExitQuestion();
    // Enter takes the answer shown in the window, which is Yes.
    Key(kEnter);
    EXPECT_EQ(Run({}), 0);
}

TEST_F(LeaveTest, AnyOtherKeyGoesBackToTheList) {
    const std::uint16_t others[] = {kEsc, 'n', 'N', kSpace, kDown};
    for (std::uint16_t other : others) {
        // Each round opens the question anew, so in the first round the second Esc is the answer
        // being tested.
        Key(kEsc);
        // The plain letters are below 0x100 and have to be turned into key codes; the named keys
        // above that are pushed as they are.
        Key(other < 0x100 ? ForCharacter(static_cast<std::uint8_t>(other)) : other);
        Check([this] {
            EXPECT_EQ(Text(1, 2, 19), "DIALING DIRECTORY: ");  // the window has gone
            EXPECT_TRUE(Cells(4, 2, "   1", 0x71));            // and the cursor has not moved
        });
    }
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(LeaveTest, ChangesAreSavedOnYes) {
    ChangeFirstName();
    Key(kEsc);
    Type("y");
    ExpectSaveQuestion();
    // Unlike at the exit question, Esc is no answer here: only a proper one closes the window.
    Key(kEsc);  // beeps and keeps asking
    Type("x");
    Check([this] {
        // One beep for Esc and one for x; the preset answer is still in place.
        EXPECT_EQ(Beeps(), 2);
        EXPECT_TRUE(Cells(3, 27, "Yes", 0x1F));
    });
    Type("y");
    EXPECT_EQ(Run({}), 0);
    // sample_ is altered only after the run, to make the expected file: the old contents with one
    // name changed.
    sample_.entries[0].Name.Set("RENAMED");
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), dirfile::EncodeDirectory(sample_)));
}

TEST_F(LeaveTest, NoLeavesTheFileAsItWas) {
    ChangeFirstName();
    Key(kEsc);
    Type("y");
    Type("N");
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), dirfile::EncodeDirectory(sample_)));
}

// A failed save must not end the program or lose the change. The editor goes back to the list with
// the new name in it, and leaving again asks both questions again.
TEST_F(LeaveTest, AFailedSaveIsReportedAndTheEditorCarriesOn) {
    folder_.MakeFolder("work");
    WriteDirectory("work/PHONES.DIR", sample_);
    ChangeFirstName();
    // Runs as a step of the queued input, after the file was loaded and before the save, so that
    // the save has no folder to write to.
    Check([this] { std::filesystem::remove_all(folder_ / "work"); });
    Key(kEsc);
    Type("y");
    Type("y");
    Check([this] {
        EXPECT_TRUE(Cells(14, 2, "ERROR SAVING DIALING DIRECTORY FILE.", 0x4F));
        EXPECT_EQ(Beeps(), 1);
    });
    Later();  // a key typed once the box is up closes it
    Key(kEnter);
    Check([this] { EXPECT_TRUE(Cells(4, 2, "   1 RENAMED", 0x71)); });  // still running
    Key(kEsc);
    Type("y");
    Type("n");  // leave without saving
    // The argument has a backslash, lower case and no extension, and still has to find
    // work/PHONES.DIR.
    EXPECT_EQ(Run({"work\\phones"}), 0);
}

// The save writes the records in list order; the block of records in memory stays as it was.
TEST(ConfirmSave, WritesTheEntriesInListOrder) {
    dos::testing::TempFolder folder;
    // currentFileName is a bare name, so the current folder decides where the save goes.
    dos::testing::InFolder inFolder(folder.path());
    pc::Headless pc;
    kit::Kit kit(pc.devices());
    Editor editor(kit);
    editor.image.directory = SampleDirectory();
    editor.state.currentFileName = "ORDER.DIR";
    // Swaps the 1st and 12th places of the list in the order table only; the records stay where
    // they are.
    std::swap(editor.image.EntryOrder[0], editor.image.EntryOrder[11]);
    pc.keyboard.Push(kEnter);
    EXPECT_TRUE(ConfirmSave(editor));
    dirfile::DialingDirectory expected = SampleDirectory();
    // In the file the records themselves have changed places, which is how the list order reaches
    // the disk.
    std::swap(expected.entries[0], expected.entries[11]);
    EXPECT_TRUE(SameBytes(folder.Read("ORDER.DIR"), dirfile::EncodeDirectory(expected)));
    EXPECT_EQ(editor.image.directory.entries[0].Name.Text(), "NIGHTHAWK BBS");
    EXPECT_EQ(pc.screen.Text(3, 6, 3), "   ");  // the window has closed
}

// ConfirmSave saves but leaves the count alone: it is 1 after Add and still 1 after a successful
// save.
TEST(ConfirmSave, DoesNotChangeTheChangeCount) {
    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder(folder.path());
    pc::Headless pc;
    kit::Kit kit(pc.devices());
    Editor editor(kit);
    editor.state.currentFileName = "COUNT.DIR";
    editor.state.ChangeCount.Add();
    pc.keyboard.Type("y");
    EXPECT_TRUE(ConfirmSave(editor));
    EXPECT_EQ(editor.state.ChangeCount.value(), 1);
}

}  // namespace
}  // namespace odx
