/*
 * Checks the guard that swaps root for an ordinary user within a scope, so that file permissions
 * count, and gives root back at its end.
 */
#include "platform/dos/testing/ordinary_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

TEST(OrdinaryUser, FilePermissionsCountWhileItLastsAndRootComesBack) {
    testing::TempFolder folder;
    const std::string path = folder.Write("RO.DIR", "old");
    // Root could write to this file despite its mode, so the refusal below proves that the rights
    // were really dropped.
    chmod(path.c_str(), 0444);
    const uid_t before = geteuid();
    {
        testing::OrdinaryUser user(folder.path());
        if (!user.ready()) {
            GTEST_SKIP() << testing::OrdinaryUser::kWhy;
        }
        EXPECT_NE(geteuid(), 0u);
        File file;
        EXPECT_EQ(file.Open(path, OpenMode::Update), kAccessDenied);
        // Creating a file must still work in the folder handed to the guard.
        EXPECT_EQ(file.Open(folder / "NEW.DIR", OpenMode::Create), kOk);
    }
    EXPECT_EQ(geteuid(), before);
    EXPECT_EQ(getuid(), before);
}

}  // namespace
}  // namespace dos
