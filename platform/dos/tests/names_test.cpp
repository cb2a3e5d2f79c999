/*
 * Checks how a DOS name is taken apart as text alone, with either slash as separator. The
 * extension starts at the last dot of the last component.
 */
#include "platform/dos/names.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

struct SplitCase {
    const char* name;
    const char* drive;
    const char* folder;
    const char* base;
    const char* extension;
};

TEST(SplitName, TakesDriveFolderBaseAndExtensionApart) {
    // The drive comes back in upper case without its colon, and the folder keeps its closing
    // slash. ".." is a base with no extension, while ".DIR" is an extension with no base.
    const SplitCase cases[] = {
        {"KESTRL.DIR", "", "", "KESTRL", "DIR"},
        {"c:\\kestrl\\kestrl.fon", "C", "\\kestrl\\", "kestrl", "fon"},
        {"a/b\\c.x.y", "", "a/b\\", "c.x", "y"},
        {"D:NAME", "D", "", "NAME", ""},
        {"..", "", "", "..", ""},
        {"dir\\", "", "dir\\", "", ""},
        {".DIR", "", "", "", "DIR"},
    };
    for (const SplitCase& c : cases) {
        const DosName split = SplitName(c.name);
        EXPECT_EQ(split.drive, c.drive) << c.name;
        EXPECT_EQ(split.folder, c.folder) << c.name;
        EXPECT_EQ(split.base, c.base) << c.name;
        EXPECT_EQ(split.extension, c.extension) << c.name;
    }
}

TEST(HasExtension, IgnoresCaseAndLooksAtTheLastDotOnly) {
    EXPECT_TRUE(HasExtension("phones.dir", "DIR"));
    EXPECT_TRUE(HasExtension("PHONES.Dir", "DIR"));
    EXPECT_FALSE(HasExtension("phones.dir.bak", "DIR"));
    EXPECT_FALSE(HasExtension("dir", "DIR"));
    // The dot belongs to the folder here; the file itself has no extension.
    EXPECT_FALSE(HasExtension("x.dir\\file", "DIR"));
}

}  // namespace
}  // namespace dos
