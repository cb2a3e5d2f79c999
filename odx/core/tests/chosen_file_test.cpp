// The name under which a file chosen from the exchange command's list is loaded.

#include "odx/core/chosen_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos/testing/temp_folder.h"

namespace odx {
namespace {

// Only a file directly in the working folder loses its path. A file in a subfolder or in the
// parent keeps it, and so does one in /home/kimberly, which merely begins with the same letters as
// /home/kim.
TEST(RequestedName, TheFileNameInTheWorkingFolderTheFullPathElsewhere) {
    const struct {
        const char* fullPath;
        const char* workingFolder;
        const char* name;
    } cases[] = {
        {"/home/kim/KESTRL.DIR", "/home/kim", "KESTRL.DIR"},
        {"/HOME/KIM/phones.dir", "/home/kim", "phones.dir"},  // letter case aside
        {"/home/kim/old/KESTRL.DIR", "/home/kim", "/home/kim/old/KESTRL.DIR"},
        {"/home/KESTRL.DIR", "/home/kim", "/home/KESTRL.DIR"},
        {"/home/kimberly/A.DIR", "/home/kim", "/home/kimberly/A.DIR"},
        {"/KESTRL.DIR", "/", "/KESTRL.DIR"},  // the root's name already ends in "/"
        {"MY.OLD.DIR", "/home/kim", "MY.OLD.DIR"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RequestedName(c.fullPath, c.workingFolder), c.name) << c.fullPath;
    }
}

TEST(FullPath, SpellsOutTheFoldersTheListMovedThrough) {
    dos::testing::TempFolder folder;
    // Empty files are enough, since only names are looked up.
    folder.Write("KESTRL.DIR", "");
    folder.Write("sub/other.dir", "");
    dos::testing::InFolder inside(folder.path());
    // The temporary path may itself run through symbolic links, so the expected results start from
    // its resolved form.
    const std::string root = std::filesystem::canonical(folder.path()).string();
    EXPECT_EQ(FullPath(".\\KESTRL.DIR"), root + "/KESTRL.DIR");
    EXPECT_EQ(FullPath("kestrl.dir"), root + "/KESTRL.DIR");
    EXPECT_EQ(FullPath("SUB\\OTHER.DIR"), root + "/sub/other.dir");
    EXPECT_EQ(FullPath("SUB\\..\\KESTRL.DIR"), root + "/KESTRL.DIR");
    // A name that matches no file comes back unchanged, without the folder in front.
    EXPECT_EQ(FullPath("GONE.DIR"), "GONE.DIR");
}

}  // namespace
}  // namespace odx
