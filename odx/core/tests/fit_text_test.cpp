/*
 * Checks how long file names are shortened for display, first by AbbreviatePath alone and then
 * inside a message built by FormatWithName. Folders are given up first, and the last component is
 * cut only if that is not enough.
 */
#include "odx/core/fit_text.h"

#include <gtest/gtest.h>

namespace odx {
namespace {

TEST(AbbreviatePath, ShortensLongNamesToDriveAndLastComponent) {
    const std::string longFolder = "C:\\" + std::string(50, 'D') + "\\KESTRL.DIR";  // 64
    const std::string linux = "/HOME/" + std::string(50, 'U') + "/PHONES.DIR";
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"KESTRL.DIR", "KESTRL.DIR"},
        {std::string(56, 'A'), std::string(56, 'A')},  // 56 characters are shown whole
        {longFolder, "C:\\...\\KESTRL.DIR"},
        {"..\\" + std::string(60, 'F') + "\\X.DIR", "\\...\\X.DIR"},
        {linux, "\\...\\PHONES.DIR"},  // the DOS form for any separator
        {"phones/" + std::string(60, 'p') + "/X.DIR", "\\...\\X.DIR"},
        // A last component too long even so keeps its end.
        {"C:\\" + std::string(70, 'B') + ".DIR", "..." + std::string(51, 'B') + ".DIR"},
    };
    for (const Case& c : cases) {
        // Names of up to 56 characters stay whole, and a cut name fills 58: three dots, 51 letters
        // and ".DIR". The drive is kept only where the name has one.
        EXPECT_EQ(AbbreviatePath(c.name, 56, 58), c.shown) << c.name;
    }
}

TEST(FormatWithName, ShortensTheNameSoThatTheMessageFits) {
    EXPECT_EQ(FormatWithName("FILE \"%s\" IS WRONG SIZE.", "OLD.DIR"),
              "FILE \"OLD.DIR\" IS WRONG SIZE.");
    const std::string name = "C:\\" + std::string(60, 'K') + "\\PHONES.DIR";
    const std::string message = FormatWithName("FILE \"%s\" IS WRONG SIZE.", name);
    EXPECT_EQ(message, "FILE \"C:\\...\\PHONES.DIR\" IS WRONG SIZE.");
    // Has no folder to drop, so the name itself must lose its beginning.
    const std::string huge(200, 'Z');
    const std::string cut = FormatWithName("UNABLE TO OPEN \"%s.\"", huge);
    // The cut uses the full message width, and the fixed text on both sides of the name survives,
    // as the next two checks show.
    EXPECT_EQ(cut.size(), kMessageWidth);
    EXPECT_EQ(cut.substr(0, 20), "UNABLE TO OPEN \"...Z");
    EXPECT_EQ(cut.substr(cut.size() - 3), "Z.\"");
}

}  // namespace
}  // namespace odx
