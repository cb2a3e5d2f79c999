#include "scrtidy/install_menu.h"

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"

namespace scrtidy {
namespace {

using dos::testing::TempFolder;

// An 80 x 25 screen of characters with a queue of keys; records tones, pauses and flushes.
class FakeTerminal final : public InstallTerminal {
  public:
    struct Sound {
        int hertz;
        int milliseconds;
        friend bool operator==(const Sound&, const Sound&) = default;
    };

    FakeTerminal() : rows_(25, std::string(80, ' ')) {}

    void Put(int row, int column, std::string_view text) override {
        std::string& line = rows_.at(static_cast<std::size_t>(row - 1));
        for (std::size_t i = 0; i < text.size() && column - 1 + i < 80; ++i) {
            line[static_cast<std::size_t>(column - 1) + i] = text[i];
        }
    }
    void SetCursor(int row, int column) override {
        cursorRow = row;
        cursorColumn = column;
    }
    void FlushKeys() override { ++flushes; }
    std::uint16_t ReadKey() override {
        if (beforeRead) {
            beforeRead(*this);
        }
        EXPECT_FALSE(keys.empty()) << "waiting for a key that never comes";
        if (keys.empty()) {
            return 0x1051;  // Q, so that a broken test ends
        }
        const std::uint16_t key = keys.front();
        keys.pop_front();
        waitedAt.emplace_back(cursorRow, cursorColumn);
        return key;
    }
    void Tone(int hertz, int milliseconds) override { sounds.push_back({hertz, milliseconds}); }
    void Pause(int milliseconds) override { sounds.push_back({0, milliseconds}); }

    void Type(std::string_view text) {
        for (char c : text) {
            keys.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(c)));
        }
    }
    void Press(std::uint16_t key) { keys.push_back(key); }

    // Row and column count from 1.
    std::string Text(int row, int column, std::size_t size) const {
        return rows_[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                               size);
    }
    std::string Row(int row) const {
        const std::string& line = rows_[static_cast<std::size_t>(row - 1)];
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }

    std::deque<std::uint16_t> keys;
    std::function<void(const FakeTerminal&)> beforeRead;  // looks at the screen at each wait
    std::vector<Sound> sounds;
    std::vector<std::pair<int, int>> waitedAt;
    int flushes = 0;
    int cursorRow = 0;
    int cursorColumn = 0;

  private:
    std::vector<std::string> rows_;
};

constexpr FakeTerminal::Sound kClick{1000, 27};
constexpr FakeTerminal::Sound kError{100, 110};
constexpr FakeTerminal::Sound kRefused{50, 55};
const std::vector<FakeTerminal::Sound> kDouble = {{0, 200}, {500, 55}, {0, 200}, {500, 55}};

constexpr std::uint16_t kEnter = 0x1C0D;
constexpr std::uint16_t kBackspace = 0x0E08;
constexpr std::uint16_t kHome = 0x4700;
constexpr std::uint16_t kLeft = 0x4B00;

const std::string kHead(1000, 'h');

class InstallMenuTest : public ::testing::Test {
  protected:
    InstallMenuTest()
        : program_(folder_.Write("scrtidy", kHead + "UnIqKVFBAK2F CLU  " + "tail")),
          inside_(folder_.path()) {}

    InstallOutcome Run() {
        return RunInstallMenu(terminal_, EmbeddedRecord(), program_, {environment_, files_});
    }
    std::string SavedValues() const { return folder_.Read("scrtidy").substr(kHead.size() + 4, 14); }

    TempFolder folder_;
    std::string program_;
    dos::testing::InFolder inside_;
    dos::MapEnvironment environment_;
    dos::FileLayer files_;
    FakeTerminal terminal_;
};

TEST_F(InstallMenuTest, ShowsTheShippedValuesAtTheirColumns) {
    terminal_.Type("q");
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
        EXPECT_EQ(terminal_.Row(static_cast<int>(i) + 1), expected[i]) << i + 1;
    }
    const struct {
        int row, column;
        std::string value;
    } values[] = {{2, 34, "BAK"}, {3, 73, "K"}, {4, 43, "V"}, {5, 44, "F"}, {6, 40, "2"},
                  {7, 42, "F"},   {8, 60, "U"}, {9, 68, "C"}, {10, 63, "L"}};
    for (const auto& v : values) {
        EXPECT_EQ(terminal_.Text(v.row, v.column, v.value.size()), v.value) << v.row;
    }
    EXPECT_EQ(terminal_.waitedAt.front(), std::make_pair(14, 2));
    EXPECT_EQ(SavedValues(), "KVFBAK2F CLU  ");
}

TEST_F(InstallMenuTest, StartingColumnAndSave) {
    terminal_.Type("5x04s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(terminal_.Row(6), "[5] Starting indention column number : 4");
    EXPECT_EQ(terminal_.waitedAt[1], std::make_pair(6, 54));
    std::vector<FakeTerminal::Sound> sounds = kDouble;
    sounds.push_back(kError);
    sounds.push_back(kError);
    EXPECT_EQ(terminal_.sounds, sounds);
    EXPECT_EQ(SavedValues(), "KVFBAK4F CLU  ");
}

TEST_F(InstallMenuTest, TogglesAndCyclesClick) {
    terminal_.Type("2224677778899q");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(terminal_.Text(3, 73, 1), "D");
    EXPECT_EQ(terminal_.Text(5, 44, 1), "I");
    EXPECT_EQ(terminal_.Text(7, 42, 1), "I");
    EXPECT_EQ(terminal_.Text(8, 60, 1), "U");
    EXPECT_EQ(terminal_.Text(9, 68, 1), "U");
    EXPECT_EQ(terminal_.Text(10, 63, 1), "N");
    EXPECT_EQ(terminal_.sounds, std::vector<FakeTerminal::Sound>(13, kClick));
    EXPECT_EQ(SavedValues(), "KVFBAK2F CLU  ");
}

TEST_F(InstallMenuTest, IndentWidthAsksVariableOrFixed) {
    terminal_.Type("3xf");
    terminal_.Type("a7");
    terminal_.Type("3V");
    terminal_.Type("3F9s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(terminal_.Row(4), "[3] Indent width : [V]ariable / [F]ixed : 9");
    EXPECT_EQ(terminal_.waitedAt[1], std::make_pair(4, 43));
    EXPECT_EQ(terminal_.waitedAt[3], std::make_pair(4, 56));
    std::vector<FakeTerminal::Sound> sounds = kDouble;
    sounds.push_back(kError);
    sounds.push_back(kError);
    sounds.insert(sounds.end(), kDouble.begin(), kDouble.end());
    sounds.insert(sounds.end(), kDouble.begin(), kDouble.end());
    EXPECT_EQ(terminal_.sounds, sounds);
    EXPECT_EQ(SavedValues(), "K9FBAK2F CLU  ");
}

TEST_F(InstallMenuTest, ExtensionField) {
    terminal_.Type("1");
    terminal_.Press(kHome);
    terminal_.Type("o?");
    terminal_.Press(kLeft);
    terminal_.Type("ol");
    terminal_.Press(kBackspace);
    terminal_.Type("dxz");
    terminal_.Press(kEnter);
    terminal_.Type("s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(terminal_.Row(2), "[1] Extension for backup file : .ODX");
    EXPECT_EQ(terminal_.sounds, (std::vector<FakeTerminal::Sound>{kRefused, kRefused}));
    EXPECT_EQ(SavedValues(), "KVFODX2F CLU  ");
}

TEST_F(InstallMenuTest, ExtensionFieldShowsFreePlacesAndWantsAValue) {
    terminal_.Type("1");
    terminal_.Press(kHome);
    terminal_.Press(kEnter);
    terminal_.Type("b");
    terminal_.Press(kEnter);
    terminal_.Type("s");
    // After the empty result the field is edited again: one character typed, two places free.
    std::string seen;
    terminal_.beforeRead = [&seen](const FakeTerminal& t) {
        if (!t.keys.empty() && t.keys.front() == kEnter) {
            seen = t.Text(2, 34, 3);
        }
    };
    Run();
    EXPECT_EQ(seen, "b\xFA\xFA");
    EXPECT_EQ(SavedValues(), "KVFB  2F CLU  ");
}

TEST_F(InstallMenuTest, RunAsksForAnExistingFile) {
    folder_.Write("t.ksc", "x\r\n");
    terminal_.Type("8r");
    terminal_.Type("missing");
    terminal_.Press(kEnter);
    terminal_.Type("r*t.ksc");
    terminal_.Press(kEnter);
    const InstallOutcome outcome = Run();
    EXPECT_EQ(terminal_.sounds, (std::vector<FakeTerminal::Sound>{kClick, {200, 55}}));
    EXPECT_EQ(outcome.next, InstallOutcome::Next::Format);
    EXPECT_EQ(outcome.run.name, "t.ksc");
    EXPECT_TRUE(outcome.run.fast);
    EXPECT_EQ(std::string(outcome.record.begin(), outcome.record.end()), "UnIqKVFBAK2F NLU  ");
    EXPECT_EQ(terminal_.Row(15), "Filename : *t.ksc");
    EXPECT_EQ(SavedValues(), "KVFBAK2F CLU  ");
}

TEST_F(InstallMenuTest, NotFoundStaysUntilTheNextKey) {
    terminal_.Type("rnone");
    terminal_.Press(kEnter);
    terminal_.Type("q");
    std::vector<std::string> seen;
    terminal_.beforeRead = [&seen](const FakeTerminal& t) { seen.push_back(t.Row(15)); };
    Run();
    EXPECT_EQ(seen.back(), "Filename : Not Found");
    EXPECT_EQ(terminal_.Row(15), "");
}

TEST_F(InstallMenuTest, OtherKeysBeepAndTypeAheadIsDiscarded) {
    terminal_.Type("x!q");
    EXPECT_EQ(Run().next, InstallOutcome::Next::End);
    EXPECT_EQ(terminal_.sounds, (std::vector<FakeTerminal::Sound>{kError, kError}));
    EXPECT_EQ(terminal_.flushes, 3);
}

TEST_F(InstallMenuTest, SaveNeedsASingleRecord) {
    folder_.Write("scrtidy", kHead + "UnIqKVFBAK2F CLU  UnIq");
    terminal_.Type("2s");
    EXPECT_EQ(Run().next, InstallOutcome::Next::NotSaveable);
    EXPECT_EQ(folder_.Read("scrtidy"), kHead + "UnIqKVFBAK2F CLU  UnIq");
}

}  // namespace
}  // namespace scrtidy
