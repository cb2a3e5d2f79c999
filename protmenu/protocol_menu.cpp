/*
 * Runs the menu as a loop: ShowMenu draws and reads keys until one makes a choice, Act carries it
 * out, and the start folder is made current again before the next round. The Session carries the
 * page and the beep flag from one menu to the next. Child programs run only inside HandOver, which
 * suspends the display around them.
 */
#include "protmenu/protocol_menu.h"

#include <functional>
#include <string>

#include "platform/dos/folders.h"
#include "platform/pc/keys.h"
#include "protmenu/colours.h"
#include "protmenu/launch.h"
#include "protmenu/menu_file.h"
#include "protmenu/menu_keys.h"
#include "protmenu/menu_screen.h"
#include "protmenu/notices.h"
#include "protmenu/prompt.h"
#include "protmenu/run_plan.h"
#include "protmenu/text_writer.h"

namespace protmenu {
namespace {

// Holds references to the environment and the terminal stream, so both must outlive it.
struct Session {
    pc::Devices devices;
    const dos::Environment& environment;
    std::ostream& terminal;
    std::string startFolder;
    Colours colours;
    MenuFile file;
    std::uint8_t page = 0;
    bool beep = true;
};

// What the menu gives back: a command key, an entry key with the index of its record, or
// kEndOfList when the page holds no entry for the key pressed.
struct Choice {
    std::uint8_t key = 0;
    std::uint64_t record = 0;
};

Choice ShowMenu(Session& s) {
    MenuView view;
    // The handler looks at `view` by reference, so a click is matched against the page last drawn.
    // It is declared after `view` and so goes away before it.
    const pc::MouseScope mouse(s.devices.keyboard, [&view](const pc::MouseEvent& event) {
        const std::uint8_t key = event.LeftPress() ? MenuKeyAt(view, event.row, event.column) : 0;
        return key == 0 ? std::vector<std::uint16_t>{}
                        : std::vector<std::uint16_t>{pc::key::ForCharacter(key)};
    });
    for (;;) {
        view = {s.page, s.beep, s.file.PageEntries(s.page)};
        DrawMenu(s.devices.screen, s.colours, view);
        const std::uint8_t key = pc::key::Character(s.devices.keyboard.ReadKey());
        if (key == kPageKey) {
            s.page = NextPage(s.page, s.file.RecordCount());
        } else if (key == kShellKey || key == kBeepKey || key == kQuitKey) {
            return {key, 0};
        } else if (IsEntryKey(key)) {
            const std::optional<std::uint64_t> record = s.file.FindKey(s.page, key);
            // No entry key has the value 255, so kEndOfList can stand for a failed search.
            return record ? Choice{key, *record} : Choice{kEndOfList, 0};
        }
    }
}

// Gives the terminal to a child program for as long as `run` takes.
void HandOver(Session& s, const std::function<void()>& run) {
    s.devices.display.Suspend();
    run();
    s.devices.display.Resume();
}

// The notice goes to the terminal as the shell receives it, above the shell's prompt.
void Shell(Session& s) {
    TextWriter(s.devices.screen, s.colours.normal).Clear();
    HandOver(s, [&] {
        s.terminal << "Type EXIT to return" << '\n' << std::flush;
        LaunchShell(s.environment);
    });
}

void RunEntry(Session& s, std::uint64_t index) {
    // Read afresh by index, as the file may have changed or shrunk since the choice was made.
    const std::optional<MenuRecord> record = s.file.Record(index);
    if (!record) {
        return;
    }
    const RunPlan plan = PlanRun(*record);
    const std::string answer =
        plan.askFor ? AskForParameters(s.devices, s.colours, *plan.askFor) : std::string();
    const Command command = MakeCommand(*record, plan, answer);
    TextWriter(s.devices.screen, s.colours.normal).Clear();
    // Comes after the prompt and before the launch, so the program starts from the record's
    // folder; the main loop later goes back.
    EnterFolder(record->directory, s.environment);
    HandOver(s, [&] { Launch(command, s.environment); });
}

void Act(Session& s, const Choice& choice) {
    switch (choice.key) {
        case kEndOfList:
            ShowInvalidKey(s.devices, s.colours);
            break;
        case kShellKey:
            Shell(s);
            break;
        case kBeepKey:
            s.beep = !s.beep;
            break;
        case kQuitKey:
            break;
        default:
            RunEntry(s, choice.record);
            if (s.beep) {
                ShowContinue(s.devices, s.colours);
            }
    }
}

// The attribute of the cell under the cursor when the program starts.
std::uint8_t FoundAttribute(const pc::Screen& screen) {
    return screen.At(screen.cursor().row, screen.cursor().column).attribute;
}

}  // namespace

int RunProtocolMenu(pc::Devices devices, const dos::Environment& environment,
                    std::ostream& terminal) {
    // Taken before any entry can change the folder: both the menu file and the way back depend on
    // it.
    const std::string start = dos::CurrentFolder();
    // Must be read before the first menu is drawn, as drawing clears the screen.
    const Colours colours = ColoursFrom(FoundAttribute(devices.screen));
    Session s{devices, environment, terminal, start, colours, MenuFile(start)};
    for (;;) {
        const Choice choice = ShowMenu(s);
        Act(s, choice);
        // Done before the quit check too, so the program also ends in the start folder.
        dos::ChangeFolder(s.startFolder);
        if (choice.key == kQuitKey) {
            TextWriter(devices.screen, s.colours.normal).Clear();
            return 0;
        }
    }
}

}  // namespace protmenu
