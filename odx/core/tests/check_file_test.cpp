/*
 * Tries CheckDirectoryFile on real files in a temporary folder that is also the working folder, so
 * the cases can use bare and relative names. The function returns a code and also rewrites the
 * name it is handed, and the first test compares both. The second test depends on file
 * permissions, which do not hold root back, so it goes through CheckAsOrdinaryUser.
 */
#include "odx/core/check_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dirfile/directory.h"
#include "platform/dos/testing/temp_folder.h"

namespace odx {
namespace {

class CheckDirectoryFileTest : public ::testing::Test {
  protected:
    // Must stay above inFolder_: members are built in order of declaration, and inFolder_ takes
    // its path from this one.
    dos::testing::TempFolder folder_;
    dos::testing::InFolder inFolder_{folder_.path()};
};

TEST_F(CheckDirectoryFileTest, GivesTheCodeOfEachFile) {
    // Filled with 'x' and still expected to be loadable, so the size decides here and not the
    // contents. SHORT.DIR and LONG.DIR miss that size by one byte on either side.
    folder_.Write("phones.dir", std::string(dirfile::kDirectorySize, 'x'));
    folder_.Write("OLD.DIR", std::string(dirfile::kDirectoryV1Size, '\0'));
    folder_.Write("SHORT.DIR", std::string(dirfile::kDirectorySize - 1, '\0'));
    folder_.Write("LONG.DIR", std::string(dirfile::kDirectorySize + 1, '\0'));
    folder_.Write("sub/WORK.DIR", std::string(dirfile::kDirectorySize, '\0'));
    folder_.Write("PHONES.TXT", std::string(dirfile::kDirectorySize, '\0'));
    // Neither is read: a FIFO would wait for a writer, a device never end.
    ASSERT_EQ(mkfifo((folder_ / "PIPE.DIR").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", (folder_ / "ZERO.DIR").c_str()), 0);
    struct Case {
        std::string name;
        int code;
        // An empty string skips the comparison, as in the case built from the temporary folder's
        // own name.
        std::string nameAfter;
    };
    const Case cases[] = {
        {"PHONES.DIR", kCheckLoadable, "PHONES.DIR"},  // found without regard to case
        {"PHONES", kCheckLoadable, "PHONES.DIR"},
        {"phones.Dir", kCheckLoadable, "phones.Dir"},
        {"OLD.DIR", kCheckWrongSize, "OLD.DIR"},
        {"SHORT.DIR", kCheckWrongSize, "SHORT.DIR"},
        {"LONG.DIR", kCheckWrongSize, "LONG.DIR"},
        {"PHONES.TXT", kCheckWrongExtension, "PHONES.TXT"},
        {"PHONES.", kCheckWrongExtension, "PHONES."},
        {"MISSING", kCheckMissing, "MISSING.DIR"},
        {"NOFOLDER\\X.DIR", kCheckMissing, "NOFOLDER\\X.DIR"},
        {"SUB\\WORK", kCheckLoadable, "SUB\\WORK.DIR"},
        {"SUB/WORK.DIR", kCheckLoadable, "SUB/WORK.DIR"},
        {"SUB\\..\\PHONES", kCheckLoadable, "SUB\\..\\PHONES.DIR"},
        {"..\\" + folder_.path().substr(folder_.path().rfind('/') + 1) + "\\PHONES", kCheckLoadable,
         ""},
        {"SUB.DIR\\PHONES", kCheckMissing, "SUB.DIR\\PHONES.DIR"},  // the last component counts
        {"PIPE.DIR", kCheckCannotOpen, "PIPE.DIR"},
        {"ZERO", kCheckCannotOpen, "ZERO.DIR"},
    };
    for (const Case& c : cases) {
        // A copy, because the call completes the name in place: PHONES becomes PHONES.DIR, in the
        // letter case typed, although the file on disk is phones.dir.
        std::string name = c.name;
        EXPECT_EQ(CheckDirectoryFile(name), c.code) << c.name;
        if (!c.nameAfter.empty()) {
            EXPECT_EQ(name, c.nameAfter);
        }
    }
}

// Root may write any file, so as root the check runs in a child that has given up root.
int CheckAsOrdinaryUser(const std::string& name) {
    if (geteuid() != 0) {
        std::string changed = name;
        return CheckDirectoryFile(changed);
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, since a process that has given up root's user id may no longer
        // change its group.
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(99);
        }
        std::string changed = name;
        // An exit status holds only 0 to 255, so the code travels raised by 10 and the parent
        // takes the 10 off again; -1 would travel as 9.
        _exit(CheckDirectoryFile(changed) + 10);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) - 10 : -100;
}

TEST_F(CheckDirectoryFileTest, AFileThatMayNotBeWrittenIsReadOnly) {
    const std::string path = folder_.Write("LOCKED.DIR", std::string(dirfile::kDirectorySize, 0));
    folder_.Write("OPEN.DIR", std::string(dirfile::kDirectorySize, 0));
    ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod((folder_ / "OPEN.DIR").c_str(), 0666), 0);
    // OPEN.DIR is the control: unless it loads, a failure on LOCKED.DIR would say nothing about
    // write permission.
    if (CheckAsOrdinaryUser("OPEN") != kCheckLoadable) {
        GTEST_SKIP() << "the test folder cannot be reached without root";
    }
    EXPECT_EQ(CheckAsOrdinaryUser("LOCKED"), kCheckReadOnly);
}

}  // namespace
}  // namespace odx
