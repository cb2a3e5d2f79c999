/*
 * Plays queued keys and mouse events into the install menu on headless devices and checks the
 * screen, the tones, the cursor and the program file. A test queues its whole input first and then
 * calls Run, which works through the queue until a key ends the menu. NoteCursor and the Then
 * callbacks sit in the same queue, so they look at the screen at their point among the keys, while
 * the other checks see the final state. The menu's rows and columns count from 1 here but from 0
 * on the devices.
 */
#include "scrtidy/install_menu.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"
#include "platform/pc/keys.h"

namespace scrtidy {
namespace {

using dos::testing::TempFolder;
using std::chrono::milliseconds;

// Holds the pitch and length of a recorded tone without the tick at which it began, so whole lists
// can be compared without depending on timing.
struct Sound {
    int hertz;
    milliseconds length;
    friend bool operator==(const Sound&, const Sound&) = default;
};

// The sound of a key that changes a setting at once, without asking for a value.
const Sound kClick{1000, milliseconds(27)};
const Sound kError{100, milliseconds(109)};
// The sound of the extension field when it does not take a character, as distinct from kError for
// a wrong key at the menu or at a one-key question.
const Sound kRefused{50, milliseconds(54)};
// The double beep that comes when a setting asks for its value is recorded as two tones, so tests
// expect this entry twice.
const Sound kHalfOfDouble{500, milliseconds(54)};

// Puts the record at an offset of 1000, so it has to be found by its mark and not at the start of
// the file.
const std::string kHead(1000, 'h');

class InstallMenuTest : public ::testing::Test {
  protected:
    InstallMenuTest()
        : program_(folder_.Write("scrtidy", kHead + "UnIqKVFBAK2F CLU  " + "tail")),
          inside_(folder_.path()) {}

    // Each key comes a tick after what came before, so that it is not typed ahead of the
    // program's wait and discarded.
    void Type(std::string_view typed) {
        // The cast keeps a byte of 0x80 or more from turning negative where char is signed.
        for (char c : typed) {
            Press(pc::key::ForCharacter(static_cast<std::uint8_t>(c)));
        }
    }
    void Press(std::uint16_t key) {
        pc_.keyboard.Pause(1);
        pc_.keyboard.Push(key);
    }
    // Notes where the cursor is when the program reaches this point of the keys.
    void NoteCursor() {
        // Runs during Run, not when it is queued. It keeps a pointer to the fixture, which
        // outlives the queue's use.
        pc_.keyboard.Then([this] {
            cursors_.emplace_back(pc_.screen.cursor().row + 1, pc_.screen.cursor().column + 1);
        });
    }

    // The values on display come from EmbeddedRecord, while program_ names the file that a save
    // patches. The two start out with the same values.
    InstallOutcome Run() {
        pc::Devices devices = pc_.devices();
        return RunInstallMenu(devices, EmbeddedRecord(), program_, {environment_, files_});
    }
    std::vector<Sound> Sounds() const {
        std::vector<Sound> sounds;
        for (const pc::RecordedTone& tone : pc_.speaker.tones()) {
            sounds.push_back({tone.frequency_hz, tone.length});
        }
        return sounds;
    }
    // Rows and columns from 1, as the menu counts them.
    std::string Text(int row, int column, int count) const {
        return pc_.screen.Text(row - 1, column - 1, count);
    }
    std::string Row(int row) const {
        std::string line = pc_.screen.Row(row - 1);
        // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased and the result is empty.
        return line.erase(line.find_last_not_of(' ') + 1);
    }
    // The settings and clicks after the keys 2224677778899q.
    void ExpectTogglesAndCyclesTyped() const {
        // Traced from the shipped values: three 2s take K to D, K and D; 4 and 6 turn F into I;
        // four 7s go once round the cycle back to U; two 8s go from C over N to U; two 9s go from
        // L over C to N. That makes 13 changes, and so 13 clicks.
        EXPECT_EQ(Text(3, 73, 1), "D");
        EXPECT_EQ(Text(5, 44, 1), "I");
        EXPECT_EQ(Text(7, 42, 1), "I");
        EXPECT_EQ(Text(8, 60, 1), "U");
        EXPECT_EQ(Text(9, 68, 1), "U");
        EXPECT_EQ(Text(10, 63, 1), "N");
        EXPECT_EQ(Sounds(), std::vector<Sound>(13, kClick));
    }
    // Skips the leading bytes and the 4 of the mark, then takes the 14 value bytes from the file
    // on disk.
    std::string SavedValues() const { return folder_.Read("scrtidy").substr(kHead.size() + 4, 14); }

    TempFolder folder_;
    std::string program_;
    dos::testing::InFolder inside_;
    dos::MapEnvironment environment_;
    dos::FileLayer files_;
    pc::Headless pc_;
    std::vector<std::pair<int, int>> cursors_;
};

TEST_F(InstallMenuTest, ShowsTheShippedValuesAtTheirColumns) {
    NoteCursor();
    Type("q");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    const std::vector<std::string> expected = {
        "SCRTIDY 1.0 Install - Script source formatter for Kestrel",
        "[1] Extension for backup file : .BAK",
        "[2] Backup (original) File is to be [K]ept/[D]eleted after formatting : K",
        "[3] Indent width : [V]ariable / [F]ixed : V",
        "[4] ;remarks : [F]lush left / [I]ndented : F",
        "[5] Starting indention column number : 2",
        "[6] Labels : [F]lush left / [I]ndented : F",
        "[7] *Labels : [U]PPER / [l]ower / [C]apital / [N]oChange : U",
        "[8] *Reserved Words : [U]PPER / [l]ower / [C]apital / [N]oChange : C",
        "[9] *Variables : [U]PPER / [l]ower / [C]apital / [N]oChange : L",
        "[Q]uit Install",
        "[R]un with current defaults (defaults not saved)",
        "[S]ave Defaults",
        "[?] Option     * - the Fast Option [*] overrides these",
        "",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Row(static_cast<int>(i) + 1), expected[i]) << i + 1;
    }
    const struct {
        int row, column;
        std::string value;
    } values[] = {{2, 34, "BAK"}, {3, 73, "K"}, {4, 43, "V"}, {5, 44, "F"}, {6, 40, "2"},
                  {7, 42, "F"},   {8, 60, "U"}, {9, 68, "C"}, {10, 63, "L"}};
    for (const auto& v : values) {
        EXPECT_EQ(Text(v.row, v.column, static_cast<int>(v.value.size())), v.value) << v.row;
        EXPECT_EQ(pc_.Attribute(v.row - 1, v.column - 1), 0x07) << v.row;
    }
    // While it waits for a choice the cursor stands on the question mark of "[?] Option".
    EXPECT_EQ(cursors_, (std::vector<std::pair<int, int>>{{14, 2}}));
    EXPECT_TRUE(pc_.screen.cursor().visible);
    // Quitting writes nothing, so the file still has its first values.
    EXPECT_EQ(SavedValues(), "KVFBAK2F CLU  ");
}

TEST_F(InstallMenuTest, StartingColumnAndSave) {
    // After 5 the menu asks for a column and stays with the question: x and 0 each give an error
    // beep, and 4 is accepted.
    Type("5");
    NoteCursor();
    Type("x04");
    NoteCursor();
    Type("s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(Row(6), "[5] Starting indention column number : 4");
    EXPECT_EQ(cursors_, (std::vector<std::pair<int, int>>{{6, 54}, {14, 2}}));
    EXPECT_EQ(Sounds(), (std::vector<Sound>{kHalfOfDouble, kHalfOfDouble, kError, kError}));
    // Each half of the double beep comes after a pause of 0.2 seconds (3.6 ticks).
    const auto& tones = pc_.speaker.tones();
    // The first tone lasts 54 ms, about one tick, and with the pause of 3.6 the starts lie some
    // 4.6 ticks apart, which is at least 4 in whole ticks.
    EXPECT_GE(tones[1].at_tick - tones[0].at_tick, 4);
    EXPECT_EQ(SavedValues(), "KVFBAK4F CLU  ");
}

// A click on a line of the menu is its key: the same values and sounds as typing them; a
// click elsewhere, or while a setting asks for its value, does nothing.
TEST_F(InstallMenuTest, AClickOnALineIsItsKey) {
    // Rows counted from 1, each one more than the number of its key, in the order 2224677778899.
    for (int row : {3, 3, 3, 5, 7, 8, 8, 8, 8, 9, 9, 10, 10}) {
        pc_.keyboard.Pause(1);
        pc::MouseEvent press;
        press.row = row - 1;
        press.column = 20;
        pc_.keyboard.PushMouse(press);
        // The release that follows each press must not count as a second click, or there would be
        // more than 13 sounds.
        press.action = pc::MouseEvent::Action::Release;
        pc_.keyboard.PushMouse(press);
    }
    pc_.keyboard.Pause(1);
    pc::MouseEvent outside;
    // Counted from 0 and below the menu's last line, so it must cause neither a change nor a
    // sound.
    outside.row = 20;
    pc_.keyboard.PushMouse(outside);
    pc_.keyboard.Pause(1);
    pc::MouseEvent quit;
    quit.row = 10;  // "[Q]uit Install"
    quit.column = 3;
    pc_.keyboard.PushMouse(quit);
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    ExpectTogglesAndCyclesTyped();  // as TogglesAndCyclesClick types it
}

TEST_F(InstallMenuTest, TogglesAndCyclesClick) {
    Type("2224677778899q");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    ExpectTogglesAndCyclesTyped();
    // The changes on the screen are lost with q; a save is needed to reach the file.
    EXPECT_EQ(SavedValues(), "KVFBAK2F CLU  ");
}

// F leads to a second question for the width, without another double beep; x at the first and a at
// the second give the two errors. V needs no width. The saved record uses one place for both, V or
// the digit, so fixed 9 is stored as K9F.
TEST_F(InstallMenuTest, IndentWidthAsksVariableOrFixed) {
    Type("3");
    NoteCursor();
    Type("xf");
    NoteCursor();
    pc_.keyboard.Then(
        [this] { EXPECT_EQ(Row(4), "[3] Indent width : [V]ariable / [F]ixed : Width ? (1-9)"); });
    Type("a7");
    Type("3V");
    Type("3F9s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(Row(4), "[3] Indent width : [V]ariable / [F]ixed : 9");
    EXPECT_EQ(cursors_, (std::vector<std::pair<int, int>>{{4, 43}, {4, 56}}));
    std::vector<Sound> sounds = {kHalfOfDouble, kHalfOfDouble, kError, kError};
    for (int i = 0; i < 4; ++i) {
        sounds.push_back(kHalfOfDouble);
    }
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_EQ(SavedValues(), "K9FBAK2F CLU  ");
}

// The question mark is refused as a character and z because the three places are full. After Left
// the next o stands in the first place again, and Backspace removes the l, which leaves odx,
// stored in capitals.
TEST_F(InstallMenuTest, ExtensionField) {
    Type("1");
    Press(pc::key::kHome);
    Type("o?");
    Press(pc::key::kLeft);
    Type("ol");
    Press(pc::key::kBackspace);
    Type("dxz");
    Press(pc::key::kEnter);
    Type("s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(Row(2), "[1] Extension for backup file : .ODX");
    EXPECT_EQ(Sounds(), (std::vector<Sound>{kRefused, kRefused}));
    EXPECT_EQ(SavedValues(), "KVFODX2F CLU  ");
}

TEST_F(InstallMenuTest, ExtensionFieldShowsFreePlacesAndWantsAValue) {
    Type("1");
    pc_.keyboard.Then([this] { EXPECT_EQ(Text(2, 34, 3), "BAK"); });
    Press(pc::key::kHome);
    pc_.keyboard.Then([this] { EXPECT_EQ(Text(2, 34, 3), "\xFA\xFA\xFA"); });
    // Enter on an empty field does not close it: the b typed next still goes into the field.
    Press(pc::key::kEnter);
    Type("b");
    pc_.keyboard.Then([this] { EXPECT_EQ(Text(2, 34, 3), "b\xFA\xFA"); });
    Press(pc::key::kEnter);
    Type("s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(Row(2), "[1] Extension for backup file : .B");
    // A shorter extension is filled up with blanks to its three places, so the values behind it do
    // not shift.
    EXPECT_EQ(SavedValues(), "KVFB  2F CLU  ");
}

// A name that is not found brings the menu back, and r asks again with the message cleared. The
// star in front of the second name asks for the fast option and is not part of the name.
TEST_F(InstallMenuTest, RunAsksForAnExistingFile) {
    folder_.Write("t.ksc", "x\r\n");
    Type("8rmissing");
    Press(pc::key::kEnter);
    pc_.keyboard.Then([this] { EXPECT_EQ(Row(15), "Filename : Not Found"); });
    Type("r");
    pc_.keyboard.Then([this] { EXPECT_EQ(Row(15), "Filename :"); });
    Type("*t.ksc");
    Press(pc::key::kEnter);
    const InstallOutcome outcome = Run();
    EXPECT_EQ(Sounds(), (std::vector<Sound>{kClick, {200, milliseconds(54)}}));
    EXPECT_EQ(outcome.next, InstallOutcome::Next::Format);
    EXPECT_EQ(outcome.run.name, "t.ksc");
    EXPECT_TRUE(outcome.run.fast);
    // The change made with 8 goes along in the returned record, as N in place of C, though the
    // file keeps its C because nothing was saved.
    EXPECT_EQ(std::string(outcome.record.begin(), outcome.record.end()), "UnIqKVFBAK2F NLU  ");
    EXPECT_EQ(Row(15), "Filename : *t.ksc");
    EXPECT_EQ(SavedValues(), "KVFBAK2F CLU  ");
}

TEST_F(InstallMenuTest, OtherKeysBeepAndTypeAheadIsDiscarded) {
    // Two 2s would turn K into D and back again, so the final K alone would not show that both
    // were dropped; the absence of clicks among the sounds does.
    Type("x");
    // Typed ahead while the error beep sounds: discarded at the next wait.
    pc_.keyboard.Push(pc::key::ForCharacter('2'));
    pc_.keyboard.Push(pc::key::ForCharacter('2'));
    Type("!q");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(Sounds(), (std::vector<Sound>{kError, kError}));
    EXPECT_EQ(Text(3, 73, 1), "K");
}

// The second UnIq leaves it open which one marks the record, even with no values behind it, so the
// save is refused and the file keeps its bytes.
TEST_F(InstallMenuTest, SaveNeedsASingleRecord) {
    folder_.Write("scrtidy", kHead + "UnIqKVFBAK2F CLU  UnIq");
    Type("2s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::NotSaveable);
    EXPECT_EQ(folder_.Read("scrtidy"), kHead + "UnIqKVFBAK2F CLU  UnIq");
}

}  // namespace
}  // namespace scrtidy
