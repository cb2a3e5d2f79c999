// Quiet mode: the indicator, the Q command and option, and the silence it brings.

#include <gtest/gtest.h>

#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SampleDirectory;

class QuietTest : public OdxTest {
  protected:
    QuietTest() { WriteDirectory("KESTRL.DIR", SampleDirectory()); }
};

TEST_F(QuietTest, QSwitchesTheIndicatorAndTheBeep) {
    Type("q");
    Check([this] {
        EXPECT_TRUE(Cells(20, 43, " Quiet Mode ", 0x1F));
        EXPECT_TRUE(Cells(20, 55, "ON", 0x1E));
        EXPECT_TRUE(Cells(20, 57, "   ", 0x1F));
    });
    Key(0x2C5A);  // no command: silent now
    Later();
    Check([this] { EXPECT_EQ(Beeps(), 0); });
    Type("Q");
    Check([this] { EXPECT_TRUE(Cells(20, 55, "  ", 0x1F)); });
    Key(0x2C5A);
    Later();
    Check([this] { EXPECT_EQ(Beeps(), 1); });
    Leave();
    EXPECT_EQ(Run({}), 0);
}

// The editor's own beeps (boxes, keys that are no command) and the kit's (a refused character,
// a refused answer) alike: five of them, or none in quiet mode.
TEST_F(QuietTest, TheQOptionStartsInQuietModeAndNothingSounds) {
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "not quiet");
        pc_.speaker.Clear();
        Later();
        Check([this] { EXPECT_TRUE(Cells(14, 2, "ILLEGAL COMMAND LINE ARGUMENT.", 0x4F)); });
        Key(kEnter);
        Later();
        Check([this, quiet] { EXPECT_EQ(Text(20, 55, 2), quiet ? "ON" : "  "); });
        Type("l");
        Type("com1?");
        Key(kEnter);
        Later();
        Key(kEnter);
        Key(0x2C5A);
        Later();
        Key(kEnter);  // a change through the form
        Key(Ctrl('y'));
        Type("RENAMED");
        Key(kCtrlEnter);
        Type("ny");
        Key(kEsc);
        Type("y");
        Type("x");  // at "SAVE CHANGES? (Y/N)"
        Type("n");
        EXPECT_EQ(
            Run(quiet ? std::vector<std::string>{"/x", "-q"} : std::vector<std::string>{"/x"}), 0);
        EXPECT_EQ(Beeps(), quiet ? 0 : 5);
    }
}

}  // namespace
}  // namespace odx
