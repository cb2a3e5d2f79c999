// LoadDirectory on its own, as the exchange command uses it too: its codes, the create question
// while a current file exists, and the messages of the codes.

#include "odx/screens/load.h"

#include <gtest/gtest.h>

#include "odx/core/check_file.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"

namespace odx {
namespace {

// The full stop stands inside the quotes in two of the messages and outside in two others, and the
// last one does not name the file. The texts are compared exactly, so these differences have to
// stay.
TEST(LoadMessage, GivesTheMessageOfEachCode) {
    struct Case {
        int code;
        const char* message;
    };
    const Case cases[] = {
        {kCheckReadOnly, "\"B:\\PHONES.DIR\" IS READ-ONLY."},
        {kCheckCannotOpen, "UNABLE TO OPEN \"B:\\PHONES.DIR.\""},
        {kCheckNoSize, "ERROR DETERMINING SIZE OF FILE \"B:\\PHONES.DIR.\""},
        {kCheckWrongSize, "FILE \"B:\\PHONES.DIR\" IS WRONG SIZE."},
        {kCheckWrongExtension, "WRONG FILENAME EXTENSION.  MUST BE \".DIR\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadMessage(c.code, "B:\\PHONES.DIR"), c.message);
    }
}

class LoadDirectoryTest : public ::testing::Test {
  protected:
    // Sets the editor up as if OLD.DIR were open. Only the name and the records in memory exist;
    // no such file is written to the folder.
    LoadDirectoryTest() {
        editor_.image.directory = testing::SampleDirectory();
        editor_.state.currentFileName = "OLD.DIR";
        pc_.keyboard.Pause(1);
    }

    // The order of these members matters: the folder is needed by inFolder_, the devices of pc_ by
    // kit_, and the kit by editor_, and members are initialised in the order they are declared.
    dos::testing::TempFolder folder_;
    dos::testing::InFolder inFolder_{folder_.path()};
    pc::Headless pc_;
    kit::Kit kit_{pc_.devices()};
    Editor editor_{kit_};
};

// Answering n gives -1, which is none of the codes with a message. The name, the records and the
// title on the screen all stay with the old file.
TEST_F(LoadDirectoryTest, DecliningToCreateWhileAFileIsOpenChangesNothing) {
    pc_.keyboard.Type("n");
    std::string name = "missing";
    EXPECT_EQ(LoadDirectory(editor_, name), -1);
    // The caller's string gets the extension even though nothing was loaded.
    EXPECT_EQ(name, "missing.DIR");
    EXPECT_EQ(editor_.state.currentFileName, "OLD.DIR");
    EXPECT_EQ(dirfile::EncodeDirectory(editor_.image.directory),
              dirfile::EncodeDirectory(testing::SampleDirectory()));
    EXPECT_EQ(pc_.screen.Text(1, 21, 8), "OLD.DIR ");
}

TEST_F(LoadDirectoryTest, CreatingClearsTheEntriesAndKeepsTheDialingCodes) {
    pc_.keyboard.Type("Y");
    std::string name = "NEW";
    EXPECT_EQ(LoadDirectory(editor_, name), 0);
    EXPECT_EQ(editor_.state.currentFileName, "NEW.DIR");
    // The dialing code from the sample is still there, while all the entries below must be blank.
    EXPECT_EQ(editor_.image.directory.codes.codes[1].Text(), "1-800-");
    for (const dirfile::DirectoryEntry& entry : editor_.image.directory.entries) {
        EXPECT_TRUE(dirfile::IsBlank(entry));
    }
    EXPECT_EQ(pc_.screen.Text(1, 21, 8), "NEW.DIR ");
}

// No key is queued, because the file exists and no question is asked. A file of the older format's
// size is turned down before the name or the records in memory are touched.
TEST_F(LoadDirectoryTest, ARejectedFileLeavesTheDirectoryInMemoryAsItWas) {
    folder_.Write("V1.DIR", std::string(dirfile::kDirectoryV1Size, '\0'));
    std::string name = "V1.DIR";
    EXPECT_EQ(LoadDirectory(editor_, name), kCheckWrongSize);
    EXPECT_EQ(editor_.state.currentFileName, "OLD.DIR");
    EXPECT_EQ(dirfile::EncodeDirectory(editor_.image.directory),
              dirfile::EncodeDirectory(testing::SampleDirectory()));
}

TEST_F(LoadDirectoryTest, ALoadedFileReplacesCodesAndEntries) {
    dirfile::DialingDirectory other;
    // One code and the 200th entry are set, so that both parts of the file, up to its last record,
    // are seen to arrive.
    other.codes.codes[9].Set("*70,");
    other.entries[199].Name.Set("LAST ONE");
    folder_.Write("other.dir", dirfile::EncodeDirectory(other));
    std::string name = "OTHER";
    EXPECT_EQ(LoadDirectory(editor_, name), 0);
    // The name is kept as it was asked for, with the extension added, not as the file is spelled
    // on disk.
    EXPECT_EQ(editor_.state.currentFileName, "OTHER.DIR");
    // Compares the whole encoded directory, so anything left over from the sample would show.
    EXPECT_EQ(dirfile::EncodeDirectory(editor_.image.directory), dirfile::EncodeDirectory(other));
}

}  // namespace
}  // namespace odx
