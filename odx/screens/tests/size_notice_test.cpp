// Under the size notice (a terminal below 80 x 25) no key reaches the editor: each is dropped
// with a beep (none in quiet mode), nothing changes, and the screen is as it was afterwards.

#include <gtest/gtest.h>

#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SampleDirectory;

class SizeNoticeTest : public OdxTest {
  protected:
    // Keys typed while the terminal is too small; the screen is checked unchanged after each
    // and once the terminal is large again.
    void TypeUnderTheNotice(std::string_view keys, std::uint16_t last) {
        Check([this] {
            before_ = pc_.screen.cells();
            pc_.Resize(24, 80);
        });
        Type(keys);
        Key(last);
        Check([this] {
            EXPECT_EQ(pc_.screen.cells(), before_) << Dump();
            pc_.Resize(25, 100);
        });
    }

    pc::Screen::Cells before_{};
};

TEST_F(SizeNoticeTest, ListCommandsAreDroppedWithABeepEach) {
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "not quiet");
        WriteDirectory("KESTRL.DIR", SampleDirectory());
        const std::string file = ReadFile("KESTRL.DIR");
        pc_.speaker.Clear();
        Later();
        TypeUnderTheNotice("eE", kDel);  // erase, erase, delete entry 1
        Check([this] { EXPECT_EQ(pc_.screen.cells(), before_); });
        Type("e");  // the terminal is large again: this erase acts
        Check([this] { EXPECT_NE(pc_.screen.cells(), before_); });
        Leave(true);
        EXPECT_EQ(Run(quiet ? std::vector<std::string>{"/q"} : std::vector<std::string>{}), 0);
        EXPECT_EQ(Beeps(), quiet ? 0 : 3);
        EXPECT_EQ(ReadFile("KESTRL.DIR"), file);
    }
}

TEST_F(SizeNoticeTest, AQuestionIsNotAnsweredUnseen) {
    Later();
    TypeUnderTheNotice("yn", kEnter);  // at "... NOT FOUND.  CREATE? (Y/N)"
    Check([this] { EXPECT_EQ(Text(14, 3, 26), "FILE \"KESTRL.DIR\" NOT FOUN"); });
    Type("n");
    Later();
    Check([this] { EXPECT_EQ(Text(1, 21, 12), "UNTITLED.DIR"); });
    Leave();
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Beeps(), 3);
}

}  // namespace
}  // namespace odx
