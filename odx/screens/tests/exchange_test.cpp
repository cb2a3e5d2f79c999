// The exchange command: the prompt, loading by name, the save question first, the file list
// and the name a chosen file is loaded under, and what each failure leaves in memory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "odx/screens/tests/odx_fixture.h"
#include "platform/dos/names.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SameBytes;
using testing::SampleDirectory;

// Drives the exchange command, which replaces the directory being edited with another file. The
// tests queue "x", a name and the answers to whatever is asked, then play it all in one run.
// Directories built here differ from the sample in the name of entry 1, so the list shows which
// one is loaded. After a load the editor starts again, and the checks on the new state are queued
// behind Later(). What matters throughout is which directory stays in memory, under which name,
// and which file a save reaches.
dirfile::DialingDirectory Another(const char* name) {
    dirfile::DialingDirectory directory;
    for (auto& entry : directory.entries) {
        dirfile::ClearEntry(entry);
    }
    directory.entries[0].Name.Set(name);
    directory.entries[0].PhoneNumber.Set("555-0300");
    directory.codes.codes[0].Set("*70,");
    return directory;
}

class ExchangeTest : public OdxTest {
  protected:
    ExchangeTest() {
        WriteDirectory("KESTRL.DIR", SampleDirectory());
        // The lower-case name on disk lets the tests show that OTHER.DIR finds it whatever its
        // case.
        WriteDirectory("other.dir", Another("OTHER SYSTEM"));
        WriteDirectory("sub/THIRD.DIR", Another("THIRD SYSTEM"));
    }

    // An empty name leaves just "x" and Enter, which opens the file list.
    void Exchange(std::string_view name) {
        Type("x");
        Type(name);
        Key(kEnter);
    }

    // Changes the name of entry 1 through the form and accepts it.
    void ChangeFirstName() {
        // Works on the entry under the list's cursor, so the cursor must be on entry 1. The form
        // opens on NAME, which Ctrl+Y empties.
        Key(kEnter);
        Key(Ctrl('y'));
        Type("RENAMED");
        Key(kCtrlEnter);
        Type("n");
        Type("y");
    }

    void ExpectFileName(const std::string& name) {
        EXPECT_TRUE(Cells(1, 21, name, 0x1E));
        // The blank after the name shows that nothing is left of a longer one: OTHER.DIR over
        // KESTRL.DIR would otherwise leave an R behind.
        EXPECT_EQ(Text(1, 21 + static_cast<int>(name.size()), 1), " ");
    }
};

TEST_F(ExchangeTest, ThePromptScrollsSideways) {
    Type("x");
    Check([this] {
        EXPECT_TRUE(Cells(13, 1, "\xC9" + std::string(76, '\xCD') + "\xBB", 0x1E));
        EXPECT_TRUE(Cells(14, 1, "\xBA", 0x1E));
        EXPECT_TRUE(Cells(14, 2, "  ", 0x1F));
        EXPECT_TRUE(Cells(14, 4, "NEW FILENAME TO LOAD ( <enter> for list ) :", 0x1E));
        EXPECT_TRUE(Cells(14, 47, std::string(31, ' '), 0x1F));
        EXPECT_TRUE(Cells(14, 78, "\xBA", 0x1E));
        EXPECT_EQ(pc_.screen.cursor().column, 48);
    });
    // Thirty letters from column 48 would put the cursor on the frame in column 78. The line
    // shifts left by one instead, so the letters fill 47 to 76 and the cursor stands on 77.
    Type(std::string(30, 'a'));
    Check([this] {
        EXPECT_TRUE(Cells(14, 3, "NEW FILENAME", 0x1E));  // one column to the left
        EXPECT_TRUE(Cells(14, 47, std::string(30, 'A'), 0x1F));
        EXPECT_EQ(pc_.screen.cursor().column, 77);
    });
    Key(kEsc);
    Check([this] {
        EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4");
        ExpectFileName("KESTRL.DIR");
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(ExchangeTest, ANameTypedIsLoadedAndTheEditorStartsAfresh) {
    // Moves the cursor and switches the view first, to tell apart what a load resets (the cursor)
    // and what it keeps (the view).
    Key(kDown);
    Type("t");
    // A name without an extension gets .DIR.
    Exchange("other");
    Later();
    Check([this] {
        ExpectFileName("OTHER.DIR");
        EXPECT_TRUE(Cells(4, 2, "   1 OTHER SYSTEM", 0x71));   // the cursor on entry 1
        EXPECT_TRUE(Cells(3, 33, "TOTAL   LAST CALL", 0x1E));  // the view as it was
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(ExchangeTest, UnsavedChangesAreSavedFirstOnYes) {
    ChangeFirstName();
    Exchange("OTHER.DIR");
    Check([this] { EXPECT_TRUE(Cells(3, 6, " SAVE CHANGES? (Y/N) ", 0x1E)); });
    Type("y");
    Later();
    Check([this] { ExpectFileName("OTHER.DIR"); });
    Leave();  // the new directory is unchanged: no question
    EXPECT_EQ(Run({}), 0);
    dirfile::DialingDirectory saved = SampleDirectory();
    saved.entries[0].Name.Set("RENAMED");
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), dirfile::EncodeDirectory(saved)));
    // The save question concerns the old directory, so its changes must go to KESTRL.DIR and leave
    // the newly loaded file alone.
    EXPECT_TRUE(
        SameBytes(ReadFile("other.dir"), dirfile::EncodeDirectory(Another("OTHER SYSTEM"))));
}

TEST_F(ExchangeTest, AWrongSizeFileKeepsTheOldDirectoryNoLongerCountedAsChanged) {
    folder_.Write("OLD.DIR", std::string(15050, '\0'));
    ChangeFirstName();
    Exchange("old");
    // Declining the save drops the changed mark before the load is tried. When the load then
    // fails, RENAMED is still in memory, but leaving asks nothing and the disk keeps the old name.
    Type("n");
    Later();
    Check([this] { EXPECT_TRUE(Cells(14, 2, "FILE \"OLD.DIR\" IS WRONG SIZE.", 0x4F)); });
    Key(kEnter);
    Check([this] {
        ExpectFileName("KESTRL.DIR");
        EXPECT_EQ(Text(4, 7, 7), "RENAMED");
    });
    Leave();  // no save question
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(SameBytes(ReadFile("KESTRL.DIR"), dirfile::EncodeDirectory(SampleDirectory())));
}

TEST_F(ExchangeTest, DecliningToCreateAMissingFileLeavesAllAsItWas) {
    Key(kDown);
    Exchange("new");
    Check(
        [this] { EXPECT_TRUE(Cells(14, 3, "FILE \"NEW.DIR\" NOT FOUND.  CREATE? (Y/N)", 0x1F)); });
    Type("n");
    Check([this] {
        ExpectFileName("KESTRL.DIR");
        EXPECT_TRUE(Cells(5, 2, "   2 Copper Kettle", 0x71));
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
    // The name was only asked about, so no empty file may be left behind.
    EXPECT_NE(access((folder_ / "NEW.DIR").c_str(), F_OK), 0);
}

TEST_F(ExchangeTest, ACreatedDirectoryIsEmptyAndKeepsTheDialingCodes) {
    Exchange("new");
    Type("y");
    Later();
    Check([this] {
        ExpectFileName("NEW.DIR");
        EXPECT_EQ(Text(4, 2, 30), "   1" + std::string(26, ' '));
    });
    Type("d");
    Check([this] {
        // These codes come from the directory that was open before. The new one takes them over,
        // although its entries are empty.
        EXPECT_EQ(Text(9, 15, 2), "9,");
        EXPECT_EQ(Text(10, 15, 6), "1-800-");
    });
    Key(kEsc);
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(ExchangeTest, TheFileListLoadsAFileOfTheCurrentFolderByItsName) {
    Exchange("");
    Check([this] {
        EXPECT_TRUE(Cells(3, 29, "\xC9", 0x1E));
        // The parent folder comes first, then folders, then files, with names in the case they
        // have on disk. The bar starts on the parent.
        EXPECT_TRUE(Cells(4, 30, "..\\", 0x71));
        EXPECT_TRUE(Cells(5, 30, "sub\\", 0x1F));
        EXPECT_TRUE(Cells(6, 30, "KESTRL.DIR", 0x1F));
        EXPECT_TRUE(Cells(7, 30, "other.dir", 0x1F));
        EXPECT_TRUE(Cells(21, 45, "\xBC", 0x1E));
    });
    // End goes to the last item, other.dir, which is then loaded under its name in capitals and
    // without a path.
    Key(kEnd);
    Key(kEnter);
    Later();
    Check([this] {
        ExpectFileName("OTHER.DIR");
        EXPECT_EQ(Text(4, 7, 12), "OTHER SYSTEM");
    });
    Exchange("");
    Key(kEsc);  // cancelled: nothing happens
    Check([this] {
        ExpectFileName("OTHER.DIR");
        EXPECT_EQ(Beeps(), 0);
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(ExchangeTest, AFileChosenElsewhereIsLoadedUnderItsFullPath) {
    // The temporary folder's path may contain symbolic links, so it is resolved before being
    // compared with the path the editor shows.
    const std::string path =
        dos::UpperCase(std::filesystem::canonical(folder_.path()).string() + "/SUB/THIRD.DIR");
    Exchange("");
    Key(kDown);
    Key(kEnter);  // into sub
    Check([this] { EXPECT_TRUE(Cells(5, 30, "THIRD.DIR", 0x1F)); });
    // Steps over the parent folder, which heads this list too.
    Key(kDown);
    Key(kEnter);
    Later();
    Check([this, path] {
        ExpectFileName(path);
        EXPECT_EQ(Text(4, 7, 12), "THIRD SYSTEM");
    });
    ChangeFirstName();
    Key(kEsc);
    Type("y");
    Type("y");
    EXPECT_EQ(Run({}), 0);
    dirfile::DialingDirectory saved = Another("THIRD SYSTEM");
    saved.entries[0].Name.Set("RENAMED");
    // The save goes out under the path in capitals and must still reach the existing
    // sub/THIRD.DIR.
    EXPECT_TRUE(SameBytes(ReadFile("sub/THIRD.DIR"), dirfile::EncodeDirectory(saved)));
}

}  // namespace
}  // namespace odx
