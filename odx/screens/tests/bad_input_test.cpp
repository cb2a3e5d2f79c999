// odx given hostile directories and names: files of all NULs, all FFs and junk load and show
// their list without a character outside the list's columns, and leaving without changes
// leaves them as they were; names with "..", shell characters and long paths are only names.

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "dirfile/directory.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using testing::OdxTest;

std::string Junk(unsigned seed) {
    std::string bytes(dirfile::kDirectorySize, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

class OdxBadInput : public OdxTest {
  protected:
    // The list's ten rows stand between the frame's sides, in columns 1 to 78.
    void ExpectListInsideTheFrame() {
        for (int row = 4; row < 14; ++row) {
            EXPECT_EQ(Text(row, 0, 1), "\xBA") << Dump();
            EXPECT_EQ(Text(row, 79, 1), "\xBA") << Dump();
            EXPECT_EQ(Text(row, 1, 1), " ") << Dump();
        }
    }
};

TEST_F(OdxBadInput, AnyContentLoadsRepairedAndStaysAsItWasWithoutChanges) {
    for (const auto& [what, bytes] :
         {std::pair{"all NUL", std::string(dirfile::kDirectorySize, '\0')},
          {"all FF", std::string(dirfile::kDirectorySize, '\xFF')},
          {"junk", Junk(3)}}) {
        SCOPED_TRACE(what);
        folder_.Write("KESTRL.DIR", bytes);
        Later();
        for (const std::uint16_t key :
             {pc::key::kEnd, pc::key::kHome, pc::key::kPgDn, pc::key::kDown}) {
            Key(key);
            Type("t");  // every view of the page
            Check([this] { ExpectListInsideTheFrame(); });
            Type("t");
            Check([this] { ExpectListInsideTheFrame(); });
            Type("t");
        }
        Leave();
        EXPECT_EQ(Run({}), 0);
        EXPECT_EQ(ReadFile("KESTRL.DIR"), bytes);
    }
}

TEST_F(OdxBadInput, NamesWithDotDotShellCharactersOrLongPathsAreOnlyNames) {
    const std::string sample = dirfile::EncodeDirectory(testing::SampleDirectory());
    const std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e');
    folder_.MakeFolder("SUB");
    folder_.Write("$(TOUCH X);`Y`.DIR", sample);
    folder_.Write(deep + "/KESTRL.DIR", sample);
    folder_.Write("KESTRL.DIR", sample);
    const struct {
        std::string argument;
        std::string title;  // what the title row shows from column 21
    } cases[] = {
        {"sub\\..\\kestrl", "SUB\\..\\KESTRL.DIR"},
        {"$(touch x);`y`", "$(TOUCH X);`Y`.DIR"},
        {std::string(60, 'd') + "\\" + std::string(60, 'e') + "\\KESTRL.DIR", "\\...\\KESTRL.DIR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        Later();
        Check([&] {
            EXPECT_EQ(Text(1, 21, static_cast<int>(c.title.size())), c.title) << Dump();
            EXPECT_EQ(Text(4, 2, 18), "   1 NIGHTHAWK BBS") << Dump();
        });
        Leave();
        EXPECT_EQ(Run({c.argument}), 0);
    }
    EXPECT_NE(access("X", F_OK), 0);
    EXPECT_NE(access("x", F_OK), 0);
}

}  // namespace
}  // namespace odx
