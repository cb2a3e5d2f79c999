#include "scrtidy/install_menu.h"

#include <array>

#include "scrtidy/characters.h"
#include "scrtidy/command_line.h"
#include "scrtidy/install_values.h"
#include "scrtidy/settings_file.h"
#include "scrtidy/sign_on.h"

namespace scrtidy {
namespace {

constexpr std::uint16_t kEnter = 0x1C0D;
constexpr std::uint16_t kBackspace = 0x0E08;
constexpr std::uint16_t kLeft = 0x4B00;
constexpr std::uint16_t kHome = 0x4700;
constexpr char kFreePlace = '\xFA';  // a small centred dot
constexpr int kPromptWidth = 78;

// One tick of the PC's timer is 1/18.2 seconds.
constexpr int Ticks(double ticks) {
    return static_cast<int>(ticks * 1000.0 / 18.2 + 0.5);
}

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

constexpr std::array<std::string_view, 4> kCommands = {
    "[Q]uit Install",
    "[R]un with current defaults (defaults not saved)",
    "[S]ave Defaults",
    "[?] Option     * - the Fast Option [*] overrides these",
};

char KeyCharacter(std::uint16_t key) {
    return static_cast<char>(key & 0xFF);
}

int DigitValue(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

class InstallMenu {
  public:
    InstallMenu(InstallTerminal& terminal, const SettingsRecord& record,
                const std::string& programFile, const InstallPlace& place)
        : terminal_(terminal),
          record_(record),
          values_(ValuesOf(record)),
          programFile_(programFile),
          place_(place) {}

    InstallOutcome Run();

  private:
    char& Value(std::size_t position) { return values_[ValueAt(position)]; }
    static int Row(int option) { return kFirstOptionRow + option - 1; }
    static int Column(int option) {
        return static_cast<int>(kOptions[static_cast<std::size_t>(option - 1)].label.size()) + 1;
    }
    void ShowValue(int option);
    void Show();
    void Click() { terminal_.Tone(1000, Ticks(0.5)); }
    void ErrorBeep() { terminal_.Tone(100, Ticks(2)); }
    void DoubleBeep();
    std::uint16_t WaitKey() { return terminal_.ReadKey(); }
    char WaitCapital() { return UpperLetter(KeyCharacter(WaitKey())); }
    char WaitDigit();

    void EditExtension();
    std::string EditField(int row, int column, std::string text);
    void ChooseWidth();
    void ChooseColumn();
    void Toggle(int option, char (*change)(char));
    bool PromptRun(InstallOutcome& outcome);
    InstallOutcome Save();

    InstallTerminal& terminal_;
    SettingsRecord record_;
    SettingsValues values_;
    std::string programFile_;
    InstallPlace place_;
};

void InstallMenu::ShowValue(int option) {
    const Option& line = kOptions[static_cast<std::size_t>(option - 1)];
    const std::size_t size = line.position == kExtensionPosition ? kExtensionSize : 1;
    terminal_.Put(Row(option), Column(option),
                  std::string_view(&values_[ValueAt(line.position)], size));
}

void InstallMenu::Show() {
    terminal_.Put(kSignOnRow, 1, std::string(kTitle) + "Install - " + std::string(kSignOn));
    for (int option = 1; option <= 9; ++option) {
        terminal_.Put(Row(option), 1, kOptions[static_cast<std::size_t>(option - 1)].label);
        ShowValue(option);
    }
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        terminal_.Put(Row(10) + static_cast<int>(i), 1, kCommands[i]);
    }
}

void InstallMenu::DoubleBeep() {
    for (int i = 0; i < 2; ++i) {
        terminal_.Pause(200);
        terminal_.Tone(500, Ticks(1));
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

std::string InstallMenu::EditField(int row, int column, std::string text) {
    const auto show = [&] {
        std::string shown = text;
        shown.resize(kExtensionSize, kFreePlace);
        terminal_.Put(row, column, shown);
        terminal_.SetCursor(row, column + static_cast<int>(text.size()));
    };
    for (;;) {
        show();
        const std::uint16_t key = WaitKey();
        const char c = KeyCharacter(key);
        if (key == kEnter) {
            return text;
        }
        if (key == kBackspace || key == kLeft) {
            if (!text.empty()) {
                text.pop_back();
            }
        } else if (key == kHome) {
            text.clear();
        } else if (c != 0) {
            const bool allowed = kNameCharacters.find(c) != std::string_view::npos;
            if (allowed && text.size() < kExtensionSize) {
                text += c;
            } else {
                terminal_.Tone(50, Ticks(1));
            }
        }
    }
}

void InstallMenu::EditExtension() {
    std::string current(&Value(kExtensionPosition), kExtensionSize);
    current.erase(current.find_last_not_of(' ') + 1);
    for (;;) {
        const auto extension = ExtensionFrom(EditField(Row(1), Column(1), current));
        if (extension) {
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
    terminal_.SetCursor(row, column);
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
        terminal_.Put(row, column, kAsk);
        terminal_.SetCursor(row, column + static_cast<int>(kAsk.size()));
        Value(kIndentWidthPosition) = WaitDigit();
    }
    terminal_.Put(row, column, std::string(13, ' '));
    ShowValue(3);
}

void InstallMenu::ChooseColumn() {
    constexpr std::string_view kAsk = "Column ? (1-9)";
    const int row = Row(5);
    const int column = Column(5);
    terminal_.Put(row, column, kAsk);
    terminal_.SetCursor(row, column + static_cast<int>(kAsk.size()));
    DoubleBeep();
    Value(kStartColumnPosition) = WaitDigit();
    terminal_.Put(row, column, std::string(14, ' '));
    ShowValue(5);
}

void InstallMenu::Toggle(int option, char (*change)(char)) {
    char& value = Value(kOptions[static_cast<std::size_t>(option - 1)].position);
    value = change(value);
    ShowValue(option);
    Click();
}

std::string ReadLine(InstallTerminal& terminal, int row, int column) {
    std::string text;
    for (;;) {
        terminal.SetCursor(row, column + static_cast<int>(text.size()));
        const std::uint16_t key = terminal.ReadKey();
        const char c = KeyCharacter(key);
        if (key == kEnter) {
            return text;
        }
        if (key == kBackspace) {
            if (!text.empty()) {
                text.pop_back();
                terminal.Put(row, column + static_cast<int>(text.size()), " ");
            }
        } else if (static_cast<unsigned char>(c) >= ' ' && column + text.size() < 80) {
            terminal.Put(row, column + static_cast<int>(text.size()), std::string_view(&c, 1));
            text += c;
        }
    }
}

bool InstallMenu::PromptRun(InstallOutcome& outcome) {
    constexpr std::string_view kAsk = "Filename : ";
    terminal_.Put(kPromptRow, 1, kAsk);
    const Command command =
        ParseRunName(ReadLine(terminal_, kPromptRow, static_cast<int>(kAsk.size()) + 1));
    const auto found = FindScript(command.name, false, place_.environment);
    if (!found) {
        terminal_.Put(kPromptRow, 12, "Not Found" + std::string(28, ' '));
        terminal_.Tone(200, Ticks(1));
        return false;
    }
    outcome.next = InstallOutcome::Next::Format;
    outcome.run = {Action::Format, *found, command.fast};
    outcome.record = WithValues(record_, values_);
    return true;
}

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
    for (;;) {
        terminal_.SetCursor(kOptionMarkRow, 2);
        terminal_.FlushKeys();
        const char key = WaitCapital();
        terminal_.Put(kPromptRow, 1, std::string(kPromptWidth, ' '));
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
                Toggle(key - '0', CycleCase);
                break;
            default:
                ErrorBeep();
                break;
        }
    }
}

}  // namespace

InstallOutcome RunInstallMenu(InstallTerminal& terminal, const SettingsRecord& record,
                              const std::string& programFile, const InstallPlace& place) {
    return InstallMenu(terminal, record, programFile, place).Run();
}

}  // namespace scrtidy
