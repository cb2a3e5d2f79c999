// The start-up: the screen cell for cell in both colour schemes, the command line's complaint,
// each load code and its message, and the create question for a missing file.

#include <gtest/gtest.h>

#include "odx/core/list_rows.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using testing::OdxTest;
using testing::SampleDirectory;

// Box-drawing characters of code page 437.
const std::string kTop = "\xC9" + std::string(78, '\xCD') + "\xBB";
const std::string kRule = "\xC7" + std::string(78, '\xC4') + "\xB6";
const std::string kBottom = "\xC8" + std::string(78, '\xCD') + "\xBC";

// A row inside the main window: the sides and 78 columns of text between them.
std::string Inside(std::string_view text) {
    // One column for the left side and 78 for the text make 79. The resize pads a short text and
    // would cut a long one, so the row comes out at 80 columns whatever is passed.
    std::string row = "\xBA" + std::string(text);
    row.resize(79, ' ');
    return row + "\xBA";
}

// These are rows 15 to 20 of the screen. Codes 0x18 and 0x19 are the up and down arrows of code
// page 437.
const std::string kLegend[6] = {
    Inside("  PgUp Scroll Up    Enter Edit Entry     F3 Mark ON/OFF    L Print Directory"),
    Inside("  PgDn Scroll Down  A Add Entry          C Clear Marks     D Dialing Codes"),
    Inside("  Home First Page   E Erase Entry(s)     M Move Entry(s)   X Exchange Dir"),
    Inside("  End Last Page     Del Delete Entry(s)  P Pack Block      T Toggle Display"),
    Inside("  \x18/\x19 Select Entry  Ins Insert Entry     F/N Find/Next     S Sort Directory"),
    Inside("  Esc Exit          G Goto Entry         Q Quiet Mode      J Jump to DOS"),
};

// The key names of the legend: row, column and length.
struct KeyName {
    int row;
    int column;
    int length;
};
// Columns are counted on the screen, with the window's side as column 0: Enter in the first row
// covers columns 21 to 25, and 26 is plain text again. F/N counts as one name of three cells.
constexpr KeyName kKeyNames[] = {
    {15, 3, 4},  {15, 21, 5}, {15, 42, 2}, {15, 60, 1}, {16, 3, 4},  {16, 21, 1},
    {16, 42, 1}, {16, 60, 1}, {17, 3, 4},  {17, 21, 1}, {17, 42, 1}, {17, 60, 1},
    {18, 3, 3},  {18, 21, 3}, {18, 42, 1}, {18, 60, 1}, {19, 3, 3},  {19, 21, 3},
    {19, 42, 3}, {19, 60, 1}, {20, 3, 3},  {20, 21, 1}, {20, 42, 1}, {20, 60, 1},
};

class StartupTest : public OdxTest {
  protected:
    // Checks the list screen of the sample directory in the scheme's colours.
    void CheckListScreen(std::uint8_t text, std::uint8_t accent, std::uint8_t cursor) {
        EXPECT_TRUE(Cells(0, 0, kTop, text));
        EXPECT_EQ(Text(1, 0, 80), Inside(" DIALING DIRECTORY: KESTRL.DIR"));
        // The colours of the row are checked in three pieces that join up: 19 cells from column 2,
        // the 10 of the file name from 21, and 47 blanks from 31 to 77.
        EXPECT_TRUE(Cells(1, 2, "DIALING DIRECTORY: ", text));
        EXPECT_TRUE(Cells(1, 21, "KESTRL.DIR", accent));
        EXPECT_TRUE(Cells(1, 31, std::string(47, ' '), text));
        EXPECT_TRUE(Cells(2, 0, kRule, text));
        EXPECT_EQ(Text(3, 0, 80),
                  Inside("      NAME                                    NUMBER   BAUD PDS D P  "
                         "SCRIPT   "));
        EXPECT_TRUE(Cells(3, 7, "NAME", accent));
        EXPECT_TRUE(Cells(3, 33, "              NUMBER   BAUD PDS D P  SCRIPT   ", accent));
        const dirfile::DialingDirectory sample = SampleDirectory();
        // Rows 4 to 13 show the first ten entries, with the cursor bar on the first. ListRow
        // supplies the text, so the check here is of its place and colour.
        for (int n = 0; n < 10; ++n) {
            const std::string row = ListRow(sample.entries[n], n, false, ListView::ViewLine);
            EXPECT_TRUE(Cells(4 + n, 2, row, n == 0 ? cursor : text)) << n;
            EXPECT_TRUE(Cells(4 + n, 0, "\xBA ", text));
            EXPECT_TRUE(Cells(4 + n, 78, " \xBA", text));
        }
        EXPECT_TRUE(Cells(14, 0, kRule, text));
        for (int n = 0; n < 6; ++n) {
            EXPECT_EQ(Text(15 + n, 0, 80), kLegend[n]);
        }
        // The first cell, the last and the one after are checked, so an accent that stops short or
        // runs on fails.
        for (const KeyName& key : kKeyNames) {
            EXPECT_EQ(Attribute(key.row, key.column), accent) << key.row << "," << key.column;
            EXPECT_EQ(Attribute(key.row, key.column + key.length - 1), accent);
            EXPECT_EQ(Attribute(key.row, key.column + key.length), text);
        }
        EXPECT_TRUE(Cells(15, 50, "ON/OFF", text));  // no block
        EXPECT_TRUE(Cells(20, 55, "   ", text));     // quiet mode is off
        EXPECT_TRUE(Cells(21, 0, kRule, text));
        EXPECT_TRUE(Cells(22, 0, Inside(""), text));
        EXPECT_TRUE(Cells(23, 0, Inside(""), text));
        EXPECT_TRUE(Cells(24, 0, kBottom, text));
        EXPECT_FALSE(pc_.screen.cursor().visible);
    }
};

TEST_F(StartupTest, ShowsTheListScreenCellForCell) {
    WriteDirectory("KESTRL.DIR", SampleDirectory());
    Check([&] {
        // The colour scheme is white on blue with yellow accents and a blue on grey bar.
        CheckListScreen(0x1F, 0x1E, 0x71);
        EXPECT_EQ(pc_.display.VideoMode(), pc::kColourMode);
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(StartupTest, TheMOptionGivesTheMonochromeScheme) {
    WriteDirectory("KESTRL.DIR", SampleDirectory());
    Check([&] {
        // The monochrome scheme is grey on black with bright accents, and reverse video for the
        // bar.
        CheckListScreen(0x07, 0x0F, 0x70);
        EXPECT_EQ(pc_.display.VideoMode(), pc::kMonochromeMode);
    });
    Leave();
    EXPECT_EQ(Run({"-m"}), 0);
    EXPECT_EQ(pc_.display.VideoMode(), pc::kColourMode);  // put back at the end
}

TEST_F(StartupTest, AMonochromeDisplayGivesTheMonochromeScheme) {
    // No -m is given here: the mode found at the start chooses the scheme, and it must still be
    // set afterwards.
    pc_.display.SetVideoMode(pc::kMonochromeMode);
    WriteDirectory("KESTRL.DIR", SampleDirectory());
    Check([&] { CheckListScreen(0x07, 0x0F, 0x70); });
    Leave();
    EXPECT_EQ(Run({"KESTRL.DIR"}), 0);
    EXPECT_EQ(pc_.display.VideoMode(), pc::kMonochromeMode);
}

class ErrorBoxTest : public OdxTest {
  protected:
    // The error box over rows 13 to 15 with `message` on row 14.
    void ExpectErrorBox(const std::string& message, std::uint8_t attribute = 0x4F) {
        EXPECT_TRUE(Cells(13, 1, "\xC9" + std::string(76, '\xCD') + "\xBB", attribute));
        std::string line = message;
        line.resize(76, ' ');
        EXPECT_TRUE(Cells(14, 1, "\xBA" + line + "\xBA", attribute));
        EXPECT_TRUE(Cells(15, 1, "\xC8" + std::string(76, '\xCD') + "\xBC", attribute));
    }
};

TEST_F(ErrorBoxTest, AnIllegalArgumentIsShownAndTheLastFileNameLoaded) {
    // Run gets two names, a and b, which is one too many. The last one wins, and b becomes B.DIR.
    WriteDirectory("B.DIR", SampleDirectory());
    Check([&] { ExpectErrorBox("ILLEGAL COMMAND LINE ARGUMENT."); });
    Key(pc::key::kEnter);  // closes the box
    Later();
    Check([&] {
        EXPECT_EQ(Text(1, 21, 6), "B.DIR ");
        EXPECT_EQ(Text(4, 7, 13), "NIGHTHAWK BBS");
        EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4");  // the box has gone
    });
    Leave();
    EXPECT_EQ(Run({"a", "b"}), 0);
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(ErrorBoxTest, AnUnknownOptionIsShownAndKestrlDirLoaded) {
    WriteDirectory("KESTRL.DIR", SampleDirectory());
    Check([&] { ExpectErrorBox("ILLEGAL COMMAND LINE ARGUMENT."); });
    Key(pc::key::kEsc);
    Later();
    Check([&] { EXPECT_EQ(Text(1, 21, 11), "KESTRL.DIR "); });
    Leave();
    EXPECT_EQ(Run({"/X"}), 0);
}

TEST_F(ErrorBoxTest, ClosesAfterNinetyOneTicksWithoutAKey) {
    WriteDirectory("KESTRL.DIR", SampleDirectory());
    // The two pauses bracket the 91 ticks, about five seconds at 18.2 ticks a second: after 89 the
    // box is still up, after 99 it has gone.
    pc_.keyboard.Pause(89);
    Check([&] { ExpectErrorBox("ILLEGAL COMMAND LINE ARGUMENT."); });
    pc_.keyboard.Pause(10);
    Check([&] {
        EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4");
        EXPECT_EQ(pc_.speaker.tones().size(), 1u);
        EXPECT_EQ(pc_.speaker.tones()[0].frequency_hz, 897);
        EXPECT_EQ(pc_.speaker.tones()[0].length, std::chrono::milliseconds(5));
    });
    Leave();
    EXPECT_EQ(Run({"/X"}), 0);
}

TEST_F(ErrorBoxTest, EachRejectedFileGivesItsMessageAndAnEmptyUntitledDirectory) {
    struct Case {
        std::string argument;
        std::string file;
        std::size_t size;
        std::string message;
    };
    // PHONES.TXT has the right size, so its extension alone refuses it. The others miss the 23050
    // bytes a directory needs, two of them by a single byte on either side. An argument without an
    // extension gets .DIR, and long.dir is found under its small letters while the message shows
    // capitals.
    const Case cases[] = {
        {"phones.txt", "PHONES.TXT", 23050, "WRONG FILENAME EXTENSION.  MUST BE \".DIR\""},
        {"old", "OLD.DIR", 15050, "FILE \"OLD.DIR\" IS WRONG SIZE."},
        {"short.dir", "SHORT.DIR", 23049, "FILE \"SHORT.DIR\" IS WRONG SIZE."},
        {"long.dir", "long.dir", 23051, "FILE \"LONG.DIR\" IS WRONG SIZE."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        // The local name hides the namespace in pc.keyboard but not in pc::key below, because a
        // variable is ignored when the name before :: is looked up.
        pc::Headless& pc = pc_;
        // One fixture serves all four runs, so unread keys and old beeps must go before each; the
        // count of one beep at the end depends on it.
        pc.keyboard.Flush();
        pc.speaker.Clear();
        folder_.Write(c.file, std::string(c.size, 'x'));
        Later();
        Check([&] { ExpectErrorBox(c.message); });
        Key(pc::key::kEnter);
        Later();
        Check([&] {
            EXPECT_TRUE(Cells(1, 21, "UNTITLED.DIR", 0x1E));
            // Entry 1 is empty: none of the rejected file's x characters reached the directory.
            EXPECT_EQ(Text(4, 2, 30), "   1" + std::string(26, ' '));
        });
        Leave();
        EXPECT_EQ(Run({c.argument}), 0);
        EXPECT_EQ(Beeps(), 1);
    }
}

TEST_F(ErrorBoxTest, ALongPathIsShortenedToFitTheMessage) {
    // The slash makes the folders on the host, while the argument uses the backslash of DOS. The
    // 89 characters of the path do not fit the 76 columns of the box, so the folders give way to
    // dots and the file name is kept.
    const std::string folder = std::string(40, 'A') + "/" + std::string(40, 'B');
    folder_.Write(folder + "/OLD.DIR", std::string(15050, '\0'));
    const std::string name = std::string(40, 'A') + "\\" + std::string(40, 'B') + "\\OLD.DIR";
    Check([&] { ExpectErrorBox("FILE \"\\...\\OLD.DIR\" IS WRONG SIZE."); });
    Key(pc::key::kEnter);
    Later();
    Leave();
    EXPECT_EQ(Run({name}), 0);
}

class CreateQuestionTest : public OdxTest {
  protected:
    void ExpectQuestion() {
        const std::string question = "FILE \"KESTRL.DIR\" NOT FOUND.  CREATE? (Y/N)";
        EXPECT_TRUE(Cells(13, 1, "\xC9" + std::string(76, '\xCD') + "\xBB", 0x1E));
        EXPECT_TRUE(Cells(14, 1, "\xBA", 0x1E));
        // The question is 43 characters, so with its two blanks it fills columns 2 to 46, and the
        // answer and the cursor start at 4 + 43 = 47.
        EXPECT_TRUE(Cells(14, 2, " " + question + " ", 0x1F));
        EXPECT_TRUE(Cells(14, 4 + static_cast<int>(question.size()), "Yes", 0x1E));
        EXPECT_TRUE(Cells(14, 78, "\xBA", 0x1E));
        EXPECT_EQ(pc_.screen.cursor().row, 14);
        EXPECT_EQ(pc_.screen.cursor().column, 4 + static_cast<int>(question.size()));
        EXPECT_TRUE(pc_.screen.cursor().visible);
    }
};

TEST_F(CreateQuestionTest, EnterCreatesAnEmptyDirectoryInMemoryOnly) {
    Check([&] { ExpectQuestion(); });
    Type("x");  // ignored
    // Enter accepts the Yes already standing in the answer.
    Key(pc::key::kEnter);
    Later();
    Check([&] {
        EXPECT_TRUE(Cells(1, 21, "KESTRL.DIR", 0x1E));
        EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4");
        EXPECT_FALSE(pc_.screen.cursor().visible);
    });
    Leave();  // nothing changed: no save question
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Beeps(), 0);
    // The result -1 means that the file is not there: answering Yes wrote nothing to the disk.
    EXPECT_EQ(access((folder_ / "KESTRL.DIR").c_str(), F_OK), -1);
}

TEST_F(CreateQuestionTest, NoLeavesAnEmptyUntitledDirectory) {
    Check([&] { ExpectQuestion(); });
    Type("n");
    Later();
    Check([&] { EXPECT_TRUE(Cells(1, 21, "UNTITLED.DIR", 0x1E)); });
    Leave();
    // The bare name in small letters becomes KESTRL.DIR and leads to the same question as no
    // argument at all.
    EXPECT_EQ(Run({"kestrl"}), 0);
}

}  // namespace
}  // namespace odx
