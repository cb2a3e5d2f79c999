/*
 * Checks how DOS names are turned into Linux paths: the drive letter becomes a folder taken from
 * the environment, and each component is then matched on disk without regard to case. The fixture
 * builds a small tree and maps drive C to it, so results can be compared with real spellings. A
 * Resolved holds both an error and a path, and the path is filled in on failure too.
 */
#include "platform/dos/resolve.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

class ResolveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_.Write("KESTRL/kestrl.fon", "log");
        root_.Write("KESTRL/Phones.DIR", "dir");
        // Mixed and mixed, like FILE.TXT and file.txt further down, differ only in case, to test
        // which match is chosen. They need a file system that tells case apart.
        root_.Write("Mixed/a.txt", "a");
        root_.Write("mixed/b.txt", "b");
        root_.Write("exact/FILE.TXT", "upper");
        root_.Write("exact/file.txt", "lower");
        environment_.Set("KESTREL_DRIVE_C", root_.path());
    }
    Resolved Resolve(const std::string& name, Lookup lookup = Lookup::Existing) {
        return ResolvePath(name, lookup, environment_);
    }

    testing::TempFolder root_;
    MapEnvironment environment_;
};

TEST_F(ResolveTest, FindsEachComponentWithoutRegardToCase) {
    struct Case {
        std::string name;
        Lookup lookup;
        int error;
        std::string path;
    };
    const std::string r = root_.path();
    // On failure the path tells how far the search came: a missing folder ends it at r/NOWHERE,
    // while a missing last component is kept as typed, which ForCreate accepts as the name to
    // make. An unmapped drive returns the name untouched. "MIXED" matches two folders exactly in
    // neither, and 'M' sorts before 'm', so Mixed is taken. NUL leads to the null device from
    // within a folder and with an extension too.
    const Case cases[] = {
        {r + "/kestrl/KESTRL.FON", Lookup::Existing, kOk, r + "/KESTRL/kestrl.fon"},
        {r + "\\KESTRL\\phones.dir", Lookup::Existing, kOk, r + "/KESTRL/Phones.DIR"},
        {"C:\\KESTRL\\KESTRL.FON", Lookup::Existing, kOk, r + "/KESTRL/kestrl.fon"},
        {"c:/kestrl/", Lookup::Existing, kOk, r + "/KESTRL"},
        // An exact match wins; otherwise the first match in sorted order.
        {"C:\\exact\\file.txt", Lookup::Existing, kOk, r + "/exact/file.txt"},
        {"C:\\exact\\File.txt", Lookup::Existing, kOk, r + "/exact/FILE.TXT"},
        {"C:\\MIXED\\a.txt", Lookup::Existing, kOk, r + "/Mixed/a.txt"},
        {"C:\\KESTRL\\NEW.DIR", Lookup::Existing, kFileNotFound, r + "/KESTRL/NEW.DIR"},
        {"C:\\KESTRL\\NEW.DIR", Lookup::ForCreate, kOk, r + "/KESTRL/NEW.DIR"},
        {"C:\\KESTRL\\PHONES.DIR", Lookup::ForCreate, kOk, r + "/KESTRL/Phones.DIR"},
        {"C:\\NOWHERE\\KESTRL.FON", Lookup::Existing, kPathNotFound, r + "/NOWHERE"},
        {"C:\\NOWHERE\\KESTRL.FON", Lookup::ForCreate, kPathNotFound, r + "/NOWHERE"},
        {"C:\\KESTRL\\kestrl.fon\\x", Lookup::Existing, kPathNotFound, r + "/KESTRL/kestrl.fon"},
        {"Z:\\KESTRL.FON", Lookup::Existing, kPathNotFound, "Z:\\KESTRL.FON"},
        {"NUL", Lookup::ForCreate, kOk, "/dev/null"},
        {"c:\\kestrl\\nul.txt", Lookup::Existing, kOk, "/dev/null"},
    };
    for (const Case& c : cases) {
        const Resolved resolved = Resolve(c.name, c.lookup);
        EXPECT_EQ(resolved.error, c.error) << c.name;
        EXPECT_EQ(resolved.path, c.path) << c.name;
    }
}

TEST_F(ResolveTest, KeepsRelativeNamesRelative) {
    // Relative names are searched from the current folder, which must therefore be the fixture's.
    testing::InFolder here(root_.path());
    EXPECT_EQ(Resolve("kestrl\\PHONES.dir").path, "KESTRL/Phones.DIR");
    // The name climbs out of the folder and back in by the folder's own last component, which is
    // cut from its path because it is new on each run. The ".." has to stay in the result.
    EXPECT_EQ(
        Resolve("..\\" + root_.path().substr(root_.path().rfind('/') + 1) + "\\mixed\\B.TXT").path,
        "../" + root_.path().substr(root_.path().rfind('/') + 1) + "/mixed/b.txt");
}

TEST_F(ResolveTest, EmptyDriveSettingIsUnmapped) {
    // A setting that is present but empty gives the same code as drive Z above, which has none.
    environment_.Set("KESTREL_DRIVE_D", "");
    EXPECT_EQ(Resolve("D:\\X").error, kPathNotFound);
}

}  // namespace
}  // namespace dos

namespace dos {
namespace {

TEST_F(ResolveTest, StopsDotDotAtTheDrivesFolder) {
    const std::string r = root_.path();
    // A ".." with nothing left above it is dropped. In the third name the first ".." leaves KESTRL
    // for the drive's folder, the second has no effect, and the search goes on to mixed/b.txt. The
    // last name has no slash after the colon and is held in the same way.
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"C:\\..\\KESTRL\\PHONES.DIR", r + "/KESTRL/Phones.DIR"},
        {"C:\\..\\..\\..\\KESTRL", r + "/KESTRL"},
        {"C:\\KESTRL\\..\\..\\mixed\\B.TXT", r + "/mixed/b.txt"},
        {"C:..\\KESTRL\\KESTRL.FON", r + "/KESTRL/kestrl.fon"},
    };
    for (const auto& c : cases) {
        const Resolved resolved = Resolve(c.name);
        EXPECT_EQ(resolved.error, kOk) << c.name;
        EXPECT_EQ(resolved.path, c.path) << c.name;
    }
}

TEST_F(ResolveTest, AFolderThatMayNotBeSearchedIsAccessDenied) {
    // Root may search a folder whatever its mode, so the test means nothing without an ordinary
    // user and is skipped.
    testing::OrdinaryUser user(root_.path());
    if (!user.ready()) {
        GTEST_SKIP() << testing::OrdinaryUser::kWhy;
    }
    // Phones.DIR is still there but cannot be reached, and that must not be reported as a missing
    // file or folder.
    chmod((root_ / "KESTRL").c_str(), 0);
    const Resolved resolved = Resolve("C:\\KESTRL\\PHONES.DIR");
    chmod((root_ / "KESTRL").c_str(), 0755);
    EXPECT_EQ(resolved.error, kAccessDenied);
}

}  // namespace
}  // namespace dos
