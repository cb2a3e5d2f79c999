// The dialing codes: the window, choosing a code, editing it in place, and the clean-up of the
// code's 25-byte slot afterwards.

#include <gtest/gtest.h>

#include "odx/core/dialing_code.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/kit/frame.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SampleDirectory;

// Tests the clean-up of a code directly on 25-byte slots, and the dialing codes window through the
// whole editor. The window tests queue their keys and screen checks first, let Run play them, and
// then read the slots back from the saved file. Expected slots are filled up with NULs to the full
// size, so that leftovers behind the text are noticed. The fixture writes its directory before
// each test, with code C deliberately untidy.
std::string Slot(std::string_view text) {
    std::string slot(text);
    slot.resize(dirfile::kDialingCodeSize, '\0');
    return slot;
}

// The copy does not check lengths, so the string must not be longer than a slot.
dirfile::DialingCode CodeOfBytes(const std::string& bytes) {
    dirfile::DialingCode code;
    std::copy(bytes.begin(), bytes.end(), code.bytes.begin());
    return code;
}

TEST(TidyDialingCode, TrailingBlanksAndControlCharactersGoTheRestBecomesNul) {
    // The text ends at the first NUL and what follows it is wiped. The literal with garbage has 24
    // characters, and its own closing NUL makes the 25. A slot full of X loses its last one, which
    // leaves room for a NUL.
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {Slot("9,"), Slot("9,")},
        {Slot("1-800-   "), Slot("1-800-")},
        {Slot("*70, \t\r "), Slot("*70,")},
        {Slot(" 9,"), Slot(" 9,")},  // leading blanks stay
        {Slot("9, 1"), Slot("9, 1")},
        {Slot("   "), Slot("")},
        {std::string("AB\0garbage after the NUL", 25), Slot("AB")},
        {std::string(25, 'X'), Slot(std::string(24, 'X'))},  // no NUL at all: 24 kept
    };
    for (const auto& c : cases) {
        dirfile::DialingCode code = CodeOfBytes(c.before);
        TidyDialingCode(code);
        // Compares all 25 bytes, not just the text before the NUL.
        EXPECT_EQ(std::string(code.bytes.begin(), code.bytes.end()), c.after);
    }
}

class DialingCodesTest : public OdxTest {
  protected:
    DialingCodesTest() {
        // Code C gets two trailing blanks, three NULs and then garbage in bytes 8 to 14. Seven
        // bytes replace seven, so the slot keeps its size.
        directory_.codes.codes[2] = CodeOfBytes(Slot("ABC  ").replace(8, 7, "garbage"));
        WriteDirectory("KESTRL.DIR", directory_);
    }

    // The header of the file as saved.
    std::string SavedSlot(int n) const {
        // The codes stand at the start of the file, one slot after another: code D, n = 3, begins
        // at byte 75.
        return ReadFile("KESTRL.DIR")
            .substr(n * dirfile::kDialingCodeSize, dirfile::kDialingCodeSize);
    }

    dirfile::DialingDirectory directory_ = SampleDirectory();
};

TEST_F(DialingCodesTest, TheWindowListsTheTenCodes) {
    Type("d");
    Check([this] {
        EXPECT_TRUE(Cells(6, 10, "\xC9" + std::string(29, '\xCD') + "\xBB", 0x1E));
        EXPECT_TRUE(
            Cells(7, 11, std::string(8, ' ') + "DIALING CODES" + std::string(8, ' '), 0x1F));
        EXPECT_TRUE(Cells(8, 10, "\xCC" + std::string(29, '\xCD') + "\xB9", 0x1E));
        const char* codes[] = {"9,", "1-800-", "ABC  "};
        for (int n = 0; n < 10; ++n) {
            const std::string label = {static_cast<char>('A' + n), '-'};
            EXPECT_TRUE(Cells(9 + n, 11, " " + label, 0x1F));
            std::string text = n < 3 ? codes[n] : "";
            text.resize(20, ' ');
            // The bar is 20 columns wide, 14 to 33: a blank and the first 19 characters of the
            // code. Columns 34 to 38 hold the rest of a longer code in the plain colour.
            EXPECT_TRUE(Cells(9 + n, 14, " " + text.substr(0, 19), n == 0 ? 0x71 : 0x1F)) << n;
            EXPECT_TRUE(Cells(9 + n, 34, "     ", 0x1F));
        }
        EXPECT_TRUE(Cells(19, 11, std::string(29, ' '), 0x1F));
        EXPECT_TRUE(
            Cells(20, 11, std::string(7, ' ') + "<Enter> to edit" + std::string(7, ' '), 0x1F));
        EXPECT_TRUE(
            Cells(21, 11, std::string(5, ' ') + "<Esc> when finished" + std::string(5, ' '), 0x1F));
        EXPECT_TRUE(Cells(22, 10, "\xC8" + std::string(29, '\xCD') + "\xBC", 0x1E));
        EXPECT_EQ(Attribute(23, 12), kit::kShadowAttribute);
        EXPECT_EQ(Attribute(7, 42), kit::kShadowAttribute);
        EXPECT_FALSE(pc_.screen.cursor().visible);
    });
    Key(kDown);
    Check([this] {
        EXPECT_EQ(Attribute(9, 14), 0x1F);
        EXPECT_TRUE(Cells(10, 14, " 1-800-" + std::string(13, ' '), 0x71));
    });
    Key(kEsc);
    // The list's text under the window is back once Esc has closed it.
    Check([this] { EXPECT_EQ(Text(6, 7, 14), "THE LIGHTHOUSE"); });  // gone
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(DialingCodesTest, ALetterChoosesItsCodeForEditingInPlace) {
    Type("d");
    // The first d opened the window and this one picks code D, which is on row 12, three below A.
    Type("d");
    Check([this] {
        EXPECT_EQ(Attribute(12, 14), 0x1F);  // the field alone is lit, from column 15
        EXPECT_TRUE(Cells(12, 15, std::string(24, ' '), 0x71));
        EXPECT_EQ(Attribute(12, 39), 0x1F);
        EXPECT_EQ(pc_.screen.cursor().row, 12);
        EXPECT_EQ(pc_.screen.cursor().column, 15);
        EXPECT_TRUE(pc_.screen.cursor().visible);
    });
    // The field is full after the 4, so X, Y and Z each overwrite the last position and Z is what
    // remains.
    Type("123456789012345678901234XYZ");  // 24 characters fill the field
    Check([this] {
        EXPECT_TRUE(Cells(12, 15, "12345678901234567890123Z", 0x71));  // the last one retyped
        EXPECT_EQ(pc_.screen.cursor().column, 38);  // on the last position, never past it
    });
    Key(kEnd);
    Check([this] { EXPECT_EQ(pc_.screen.cursor().column, 38); });
    Key(kEnter);
    Check([this] {
        // Back in the list the 24 characters are split: 19 in the bar and the last five, 0123Z,
        // behind it.
        EXPECT_TRUE(Cells(12, 14, " 1234567890123456789", 0x71));  // the bar, back on D
        EXPECT_TRUE(Cells(12, 34, "0123Z", 0x1F));
        EXPECT_FALSE(pc_.screen.cursor().visible);
    });
    // The first Esc closes the window and the second asks about leaving the editor.
    Key(kEsc);
    Key(kEsc);
    Type("y");
    Type("y");  // the edit counts as a change
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(SavedSlot(3), Slot("12345678901234567890123Z"));
    EXPECT_EQ(SavedSlot(0), Slot("9,"));
}

TEST_F(DialingCodesTest, TrailingBlanksAreDroppedAndEscKeepsTheCode) {
    Type("d");
    Key(kDown);
    Key(kEnter);
    Type("  ");
    Key(kEnter);  // B: "1-800-" with two blanks after it
    Type("a");
    // Empties the field before the new text, all of which the Esc below throws away.
    Key(Ctrl('y'));
    Type("CHANGED");
    Key(kEsc);  // A stays as it was
    Check([this] { EXPECT_TRUE(Cells(9, 15, "9,", 0x71)); });
    Type("c");
    // Opening C and giving up is enough to tidy it: the blanks and the garbage are gone from the
    // saved slot. The save itself is asked for because of the accepted edit of B.
    Key(kEsc);  // C kept too, but tidied
    Key(kEsc);
    Key(kEsc);
    Type("y");
    Type("y");
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(SavedSlot(0), Slot("9,"));
    EXPECT_EQ(SavedSlot(1), Slot("1-800-"));
    EXPECT_EQ(SavedSlot(2), Slot("ABC"));
}

TEST_F(DialingCodesTest, AnAbandonedEditIsNoChange) {
    Type("d");
    Type("b");
    Type("99");
    Key(kEsc);
    Key(kEsc);
    // Had the abandoned 99 counted as a change, the save question would come up here.
    Leave();  // no save question
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(SavedSlot(1), Slot("1-800-"));
}

TEST_F(DialingCodesTest, AnAcceptedEditCountsEvenWithoutAChange) {
    Type("d");
    Key(kEnter);
    // The second Enter accepts code A exactly as it was, and acceptance alone counts as a change.
    Key(kEnter);
    Key(kEsc);
    Key(kEsc);
    Type("y");
    Check([this] { EXPECT_EQ(Text(3, 6, 21), " SAVE CHANGES? (Y/N) "); });
    // Answering n still leaves the editor with status 0.
    Type("n");
    EXPECT_EQ(Run({}), 0);
}

}  // namespace
}  // namespace odx
