/*
 * Runs the install screen as a loop of one key, one action. Run draws the menu and waits; an
 * option key changes the working values and redraws that value in place, right behind its label.
 * Those values are apart from the record that was passed in, so quitting drops the changes, while
 * R lays them over the record for one run and S hands them to SaveDefaults. Mouse clicks come in
 * as the key of the clicked line, so both take the same path.
 */
#include "scrtidy/install_menu.h"

#include <array>
#include <chrono>

#include "platform/pc/keys.h"

#include "scrtidy/characters.h"
#include "scrtidy/command_line.h"
#include "scrtidy/install_values.h"
#include "scrtidy/settings_file.h"
#include "scrtidy/sign_on.h"

namespace scrtidy {
namespace {

using std::chrono::milliseconds;

constexpr char kFreePlace = '\xFA';  // a small centred dot
constexpr int kPromptWidth = 78;
constexpr std::uint8_t kTextAttribute = 0x07;
constexpr milliseconds kOneTick = pc::TicksToMilliseconds(1);
constexpr milliseconds kHalfTick = std::chrono::duration_cast<milliseconds>(pc::kTickLength / 2);

// `position` counts within the record, not within the working values; ValueAt turns one into the
// other. The column of a value follows from the label's length, so rewording a label moves its
// value too.
struct Option {
    std::string_view label;
    std::size_t position;  // of its value in the record
};

// Lines [1] to [9]; each value is shown right after its label.
constexpr std::array<Option, 9> kOptions = {{
    {"[1] Extension for backup file : .", kExtensionPosition},
    {"[2] Backup (original) File is to be [K]ept/[D]eleted after formatting : ", kBackupPosition},
    {"[3] Indent width : [V]ariable / [F]ixed : ", kIndentWidthPosition},
    {"[4] ;remarks : [F]lush left / [I]ndented : ", kCommentsPosition},
    {"[5] Starting indention column number : ", kStartColumnPosition},
    {"[6] Labels : [F]lush left / [I]ndented : ", kLabelsPosition},
    {"[7] *Labels : [U]PPER / [l]ower / [C]apital / [N]oChange : ", kLabelCasePosition},
    {"[8] *Reserved Words : [U]PPER / [l]ower / [C]apital / [N]oChange : ", kReservedCasePosition},
    {"[9] *Variables : [U]PPER / [l]ower / [C]apital / [N]oChange : ", kVariableCasePosition},
}};

// Shown from row 11 down. The first three must keep the order of the letters in LineKey, and the
// fourth must stay on kOptionMarkRow, where the cursor waits on its "?".
constexpr std::array<std::string_view, 4> kCommands = {
    "[Q]uit Install",
    "[R]un with current defaults (defaults not saved)",
    "[S]ave Defaults",
    "[?] Option     * - the Fast Option [*] overrides these",
};

// The key of the line at `row` (from 1): a setting's digit, or the letter of a command.
char LineKey(int row) {
    // Row 2 gives option 1 and the key "1"; row 11 gives option 10, which is command 0, "Q". Rows
    // outside the lines with a key, the "[?]" line among them, give 0.
    const int option = row - kFirstOptionRow + 1;
    if (option >= 1 && option <= 9) {
        return static_cast<char>('0' + option);
    }
    constexpr std::string_view kCommandKeys = "QRS";
    const int command = option - 10;
    return command >= 0 && command < 3 ? kCommandKeys[static_cast<std::size_t>(command)] : 0;
}

char KeyCharacter(std::uint16_t key) {
    return static_cast<char>(pc::key::Character(key));
}

int DigitValue(char c) {
    // "0" gives the same result as a character that is no digit, which is how WaitDigit comes to
    // refuse it.
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// Holds copies of the record and the program's name, but only references to the devices, the
// environment and the file layer, which must outlive it. `record_` stays as it came in; edits go
// to `values_` alone.
class InstallMenu {
  public:
    InstallMenu(pc::Devices& pc, const SettingsRecord& record, const std::string& programFile,
                const InstallPlace& place)
        : pc_(pc),
          record_(record),
          values_(ValuesOf(record)),
          programFile_(programFile),
          place_(place) {}

    InstallOutcome Run();

  private:
    char& Value(std::size_t position) { return values_[ValueAt(position)]; }
    // Also used with 10, for the first command line; Column and ShowValue index kOptions and take
    // 1 to 9 only.
    static int Row(int option) { return kFirstOptionRow + option - 1; }
    static int Column(int option) {
        return static_cast<int>(kOptions[static_cast<std::size_t>(option - 1)].label.size()) + 1;
    }
    void ShowValue(int option);
    void Show();
    // Rows and columns from 1.
    void Put(int row, int column, std::string_view text) {
        // The screen counts rows and columns from 0, the menu from 1; Put and SetCursor are where
        // the two meet.
        pc_.screen.Write(row - 1, column - 1, text, kTextAttribute);
    }
    void SetCursor(int row, int column) { pc_.screen.MoveCursor(row - 1, column - 1); }
    void Click() { pc_.speaker.Tone(1000, kHalfTick); }
    void ErrorBeep() { pc_.speaker.Tone(100, pc::TicksToMilliseconds(2)); }
    void DoubleBeep();
    std::uint16_t WaitKey() { return pc_.keyboard.ReadKey(); }
    char WaitCapital() { return UpperLetter(KeyCharacter(WaitKey())); }
    char WaitDigit();

    void EditExtension();
    std::string EditField(int row, int column, std::string text);
    void ChooseWidth();
    void ChooseColumn();
    void Toggle(int option, char (*change)(char));
    std::string ReadLine(int row, int column);
    bool PromptRun(InstallOutcome& outcome);
    InstallOutcome Save();

    pc::Devices& pc_;
    SettingsRecord record_;
    SettingsValues values_;
    std::string programFile_;
    InstallPlace place_;
};

void InstallMenu::ShowValue(int option) {
    const Option& line = kOptions[static_cast<std::size_t>(option - 1)];
    // The extension is shown, read and replaced through the address of its first character, so its
    // characters must stay side by side in the working values.
    const std::size_t size = line.position == kExtensionPosition ? kExtensionSize : 1;
    Put(Row(option), Column(option), std::string_view(&values_[ValueAt(line.position)], size));
}

void InstallMenu::Show() {
    Put(kSignOnRow, 1, std::string(kTitle) + "Install - " + std::string(kSignOn));
    for (int option = 1; option <= 9; ++option) {
        Put(Row(option), 1, kOptions[static_cast<std::size_t>(option - 1)].label);
        ShowValue(option);
    }
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        Put(Row(10) + static_cast<int>(i), 1, kCommands[i]);
    }
}

void InstallMenu::DoubleBeep() {
    for (int i = 0; i < 2; ++i) {
        pc_.clock.Sleep(milliseconds(200));
        pc_.speaker.Tone(500, kOneTick);
    }
}

// A key whose numeric value is 1 to 9; others give the error beep and a new wait.
char InstallMenu::WaitDigit() {
    for (;;) {
        const char c = KeyCharacter(WaitKey());
        if (DigitValue(c) != 0) {
            return c;
        }
        ErrorBeep();
    }
}

// Edits at the end of the text only: Left deletes just as Backspace does, and Home empties the
// field. Enter is the one way out and returns even an empty text, which the caller has to judge.
std::string InstallMenu::EditField(int row, int column, std::string text) {
    const auto show = [&] {
        std::string shown = text;
        // The padding is for show and never gets into `text`: "BA" appears with one dot behind it,
        // and the cursor stands on that dot.
        shown.resize(kExtensionSize, kFreePlace);
        Put(row, column, shown);
        SetCursor(row, column + static_cast<int>(text.size()));
    };
    for (;;) {
        show();
        const std::uint16_t key = WaitKey();
        const char c = KeyCharacter(key);
        if (key == pc::key::kEnter) {
            return text;
        }
        if (key == pc::key::kBackspace || key == pc::key::kLeft) {
            if (!text.empty()) {
                text.pop_back();
            }
        } else if (key == pc::key::kHome) {
            text.clear();
        } else if (c != 0) {
            // A character that is not allowed, or one too many, gives a short tone and changes
            // nothing. Keys that carry no character are passed over silently.
            const bool allowed = kNameCharacters.find(c) != std::string_view::npos;
            if (allowed && text.size() < kExtensionSize) {
                text += c;
            } else {
                pc_.speaker.Tone(50, kOneTick);
            }
        }
    }
}

void InstallMenu::EditExtension() {
    std::string current(&Value(kExtensionPosition), kExtensionSize);
    // With nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    current.erase(current.find_last_not_of(' ') + 1);
    // A blank entry starts the field again, empty, so the option cannot be left without an
    // extension.
    for (;;) {
        const auto extension = ExtensionFrom(EditField(Row(1), Column(1), current));
        if (extension) {
            // ExtensionFrom pads to the full size, so a shorter extension also overwrites the end
            // of the old one.
            std::copy(extension->begin(), extension->end(), &Value(kExtensionPosition));
            ShowValue(1);
            return;
        }
        current.clear();
    }
}

void InstallMenu::ChooseWidth() {
    const int row = Row(3);
    const int column = Column(3);
    SetCursor(row, column);
    DoubleBeep();
    char choice = WaitCapital();
    while (choice != 'V' && choice != 'F') {
        ErrorBeep();
        choice = WaitCapital();
    }
    if (choice == 'V') {
        Value(kIndentWidthPosition) = 'V';
    } else {
        constexpr std::string_view kAsk = "Width ? (1-9)";
        Put(row, column, kAsk);
        SetCursor(row, column + static_cast<int>(kAsk.size()));
        // "F" itself is never stored: the value is either "V" or the digit of the fixed width.
        Value(kIndentWidthPosition) = WaitDigit();
    }
    // The question was written over the value's place and is 13 characters long; a new wording
    // needs a new count. The value can only be shown after the blanks.
    Put(row, column, std::string(13, ' '));
    ShowValue(3);
}

void InstallMenu::ChooseColumn() {
    constexpr std::string_view kAsk = "Column ? (1-9)";
    const int row = Row(5);
    const int column = Column(5);
    Put(row, column, kAsk);
    SetCursor(row, column + static_cast<int>(kAsk.size()));
    DoubleBeep();
    Value(kStartColumnPosition) = WaitDigit();
    // As many blanks as the question has characters, written before the value returns to the same
    // place.
    Put(row, column, std::string(14, ' '));
    ShowValue(5);
}

// For the options with a value of one character; `change` gives the next value from the current
// one.
void InstallMenu::Toggle(int option, char (*change)(char)) {
    char& value = Value(kOptions[static_cast<std::size_t>(option - 1)].position);
    value = change(value);
    ShowValue(option);
    Click();
}

// Returns the text typed up to Enter, perhaps empty. The cursor position follows from the text's
// length, so the echo and the text must grow and shrink together.
std::string InstallMenu::ReadLine(int row, int column) {
    std::string text;
    for (;;) {
        SetCursor(row, column + static_cast<int>(text.size()));
        const std::uint16_t key = WaitKey();
        const char c = KeyCharacter(key);
        if (key == pc::key::kEnter) {
            return text;
        }
        if (key == pc::key::kBackspace) {
            if (!text.empty()) {
                text.pop_back();
                Put(row, column + static_cast<int>(text.size()), " ");
            }
        } else if (static_cast<unsigned char>(c) >= ' ' &&
                   column + static_cast<int>(text.size()) < pc::kColumns) {
            // Reached only while the line has room before the last column; further characters are
            // ignored without a sound. The unsigned comparison lets characters above 0x7F through,
            // which a signed char would make negative.
            Put(row, column + static_cast<int>(text.size()), std::string_view(&c, 1));
            text += c;
        }
    }
}

// False means that no script was found: `outcome` is untouched and the menu goes on.
bool InstallMenu::PromptRun(InstallOutcome& outcome) {
    constexpr std::string_view kAsk = "Filename : ";
    Put(kPromptRow, 1, kAsk);
    const Command command = ParseRunName(ReadLine(kPromptRow, static_cast<int>(kAsk.size()) + 1));
    const auto found = FindScript(command.name, false, place_.environment);
    if (!found) {
        Put(kPromptRow, 12, "Not Found" + std::string(28, ' '));
        pc_.speaker.Tone(200, kOneTick);
        return false;
    }
    outcome.next = InstallOutcome::Next::Format;
    outcome.run = {Action::Format, *found, command.fast};
    // The run gets the record with the working values laid over it, and nothing is written to the
    // program file.
    outcome.record = WithValues(record_, values_);
    return true;
}

// The menu ends whatever the result is. A successful save leaves the outcome just as Q returns it.
InstallOutcome InstallMenu::Save() {
    const SaveResult result = SaveDefaults(programFile_, values_, place_.files);
    InstallOutcome outcome;
    switch (result.end) {
        case SaveEnd::Saved:
            break;
        case SaveEnd::MarkerNotOnce:
            outcome.next = InstallOutcome::Next::NotSaveable;
            break;
        case SaveEnd::Fault:
            outcome.next = InstallOutcome::Next::Fault;
            outcome.error = result.error;
            break;
    }
    return outcome;
}

InstallOutcome InstallMenu::Run() {
    Show();
    // A click on a line of the menu is its key, while the menu waits for one.
    bool at_menu = false;
    // Translates clicks for as long as Run lasts. It refers to `at_menu`, which is declared first
    // and so outlives it. Event rows count from 0: a left press on event row 2 is screen row 3 and
    // gives "2". During an option's own prompts the list is empty, so a click cannot answer them.
    const pc::MouseScope mouse(pc_.keyboard, [&at_menu](const pc::MouseEvent& event) {
        const char key = at_menu && event.LeftPress() ? LineKey(event.row + 1) : 0;
        return key == 0 ? std::vector<std::uint16_t>{}
                        : std::vector<std::uint16_t>{
                              pc::key::ForCharacter(static_cast<std::uint8_t>(key))};
    });
    for (;;) {
        SetCursor(kOptionMarkRow, 2);
        pc_.screen.ShowCursor(true);
        // Drops keys left over from the last action, so that they do not start another option.
        pc_.keyboard.Flush();
        at_menu = true;
        const char key = WaitCapital();
        at_menu = false;
        // Cleared after the key rather than before the wait, so that "Not Found" stays on the
        // screen until the user goes on.
        Put(kPromptRow, 1, std::string(kPromptWidth, ' '));
        InstallOutcome outcome;
        switch (key) {
            case 'Q':
                return outcome;
            case 'S':
                return Save();
            case 'R':
                if (PromptRun(outcome)) {
                    return outcome;
                }
                break;
            case '1':
                EditExtension();
                break;
            case '2':
                Toggle(2, ToggleBackup);
                break;
            case '3':
                ChooseWidth();
                break;
            case '4':
                Toggle(4, ToggleFlush);
                break;
            case '5':
                ChooseColumn();
                break;
            case '6':
                Toggle(6, ToggleFlush);
                break;
            case '7':
            case '8':
            case '9':
                // The key's digit is the option's number, so one call serves all three letter case
                // lines.
                Toggle(key - '0', CycleCase);
                break;
            default:
                ErrorBeep();
                break;
        }
    }
}

}  // namespace

InstallOutcome RunInstallMenu(pc::Devices& pc, const SettingsRecord& record,
                              const std::string& programFile, const InstallPlace& place) {
    // The menu object ends with this expression, and with it the edits that were neither saved nor
    // put in the outcome.
    return InstallMenu(pc, record, programFile, place).Run();
}

}  // namespace scrtidy
