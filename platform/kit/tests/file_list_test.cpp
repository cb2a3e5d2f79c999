/*
 * Runs the file list against a real temporary folder with a scripted keyboard and an in-memory
 * screen. Each test queues its keys first, because RunFileList returns only when a choice, a
 * cancel or an error ends it. Checks queued with Then run at their place among the keys, while the
 * list is still open. The path helpers that keep folder names short during browsing are tested on
 * their own at the end.
 */
#include "platform/kit/file_list.h"

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "platform/kit/tests/screen_checks.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

using namespace pc::key;
using testing::AllAttribute;
using testing::TextAt;

// Names in mixed case, a file that does not match and two subfolders give each test something to
// include and something to leave out.
class FileListTest : public ::testing::Test {
  protected:
    FileListTest() {
        folder.Write("A.DIR", "a");
        folder.Write("b.dir", "b");
        folder.Write("NOTES.TXT", "n");
        folder.Write("SUB/C.DIR", "c");
        folder.MakeFolder("EMPTY");
    }

    dos::testing::TempFolder folder;
    // Must follow folder, whose path it needs when it is constructed. The tests use relative
    // patterns, which resolve inside that folder.
    dos::testing::InFolder in_folder{folder.path()};
    pc::Headless pc;
    Kit kit{pc.devices()};
    FileListOptions options{
        .frame = {3, 29, 21, 45},
        .style = {.frame_attribute = 0x1E, .text_attribute = 0x1F, .bar_attribute = 0x71}};
};

TEST_F(FileListTest, ListsTheMatchingFilesAndGivesTheChosenOne) {
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 3, 29, 1), "\xC9");
        EXPECT_EQ(TextAt(pc, 4, 30, 6), "A.DIR ");
        EXPECT_EQ(TextAt(pc, 5, 30, 6), "b.dir ");
        EXPECT_EQ(TextAt(pc, 6, 30, 6), "      ");
        EXPECT_TRUE(AllAttribute(pc, 4, 30, 15, 0x71));
        EXPECT_TRUE(AllAttribute(pc, 5, 30, 15, 0x1F));
    });
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);
    FileListResult result = RunFileList(kit, "*.DIR", options);
    EXPECT_EQ(result.status, FileListStatus::Chosen);
    EXPECT_EQ(result.path, "b.dir");
    // The list has to close its own window before it returns.
    EXPECT_EQ(kit.open_windows(), 0);
}

TEST_F(FileListTest, PathKeepsThePatternsFolder) {
    pc.keyboard.Push(kEnter);
    EXPECT_EQ(RunFileList(kit, ".\\*.DIR", options).path, ".\\A.DIR");
}

TEST_F(FileListTest, ReasonsForNoFile) {
    EXPECT_EQ(RunFileList(kit, "*.XYZ", options).status, FileListStatus::NoMatch);
    // With nothing to list, the call returns without refreshing the display, so no empty window
    // flashes up.
    EXPECT_EQ(pc.display.refreshes(), 0);
    FileListResult missing = RunFileList(kit, "NOSUCH\\*.DIR", options);
    EXPECT_EQ(missing.status, FileListStatus::DosError);
    // DOS error 3 means path not found, which tells a missing folder apart from a folder without
    // matches.
    EXPECT_EQ(missing.dos_error, 3);
    pc.keyboard.Push(kEsc);
    EXPECT_EQ(RunFileList(kit, "*.DIR", options).status, FileListStatus::Cancelled);
}

// The pattern selects files only; folders are listed whatever their names. The order is the
// parent, the folders by name, then the files, so two Downs from the parent reach SUB. The same
// pattern is then applied inside SUB.
TEST_F(FileListTest, FoldersComeFirstAndLeadToTheirFiles) {
    options.folders = true;
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 4, 30, 7), "..\\    ");
        EXPECT_EQ(TextAt(pc, 5, 30, 7), "EMPTY\\ ");
        EXPECT_EQ(TextAt(pc, 6, 30, 7), "SUB\\   ");
        EXPECT_EQ(TextAt(pc, 7, 30, 7), "A.DIR  ");
        EXPECT_EQ(TextAt(pc, 8, 30, 7), "b.dir  ");
        EXPECT_EQ(TextAt(pc, 9, 30, 7), "       ");
    });
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);  // SUB
    pc.keyboard.Then([&] {
        EXPECT_EQ(TextAt(pc, 4, 30, 7), "..\\    ");
        EXPECT_EQ(TextAt(pc, 5, 30, 7), "C.DIR  ");
    });
    // The bar starts again on the parent entry in the new folder, so one Down reaches C.DIR.
    pc.keyboard.Push(kDown);
    pc.keyboard.Push(kEnter);
    FileListResult result = RunFileList(kit, "*.DIR", options);
    EXPECT_EQ(result.path, "SUB\\C.DIR");
    EXPECT_EQ(result.folder, "SUB\\");
}

// End lands on b.dir, the fifth entry, and two Ups lead to SUB, the third. Going in and out again
// must give plain b.dir, not SUB\..\b.dir.
TEST_F(FileListTest, ParentFolderLeadsBack) {
    options.folders = true;
    pc.keyboard.Push(kEnd);
    pc.keyboard.Push(kUp);
    pc.keyboard.Push(kUp);
    pc.keyboard.Push(kEnter);  // SUB
    pc.keyboard.Push(kEnter);  // ..
    pc.keyboard.Push(kEnd);
    pc.keyboard.Push(kEnter);  // b.dir
    EXPECT_EQ(RunFileList(kit, "*.DIR", options).path, "b.dir");
}

// No file matches, but the parent entry keeps the list from being empty. It therefore opens and
// waits for a key instead of returning NoMatch, and the folder is reported even after a cancel.
TEST_F(FileListTest, EmptyFolderStillOffersTheWayBack) {
    options.folders = true;
    pc.keyboard.Push(kEsc);
    FileListResult result = RunFileList(kit, "EMPTY\\*.DIR", options);
    EXPECT_EQ(result.status, FileListStatus::Cancelled);
    EXPECT_EQ(result.folder, "EMPTY\\");
}

TEST(FoldFolder, FoldsNamesAndParents) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {".\\", ""},
        {".\\SUB\\", "SUB\\"},
        {"SUB\\..\\", ""},
        {"..\\", "..\\"},
        {"..\\..\\X\\", "..\\..\\X\\"},
        {"A\\B\\..\\C\\", "A\\C\\"},
        {"C:\\KESTRL\\..\\", "C:\\"},
        {"\\..\\", "\\"},
        {"D:", "D:"},
        {"sub/dir/../", "sub\\"},
    };
    for (const auto& [folder, folded] : cases) {
        EXPECT_EQ(FoldFolder(folder), folded) << folder;
    }
    // The folder part ends after the last backslash, or after the drive colon if there is none, so
    // folder and file name can simply be joined again.
    EXPECT_EQ(FolderPart("C:\\KESTRL\\*.DIR"), "C:\\KESTRL\\");
    EXPECT_EQ(FolderPart("D:*.DIR"), "D:");
    EXPECT_EQ(FolderPart("*.DIR"), "");
}

}  // namespace
}  // namespace kit
